#pragma once
#include <string>

// What a live-ops feature does with its item on a board tile: its reaction when the item is
// collected and the picture the item shows. The feature's model adds the implementation to the
// item's object (FeatureCollectibleModel::AddFeatureBehavior).
class IFeatureCollectibleController {
 public:
  virtual ~IFeatureCollectibleController() = default;
  virtual void OnCollectingImpl() = 0;
  // The name of the texture shown as the item's icon.
  virtual std::string GetCollectibleVisualAssetId() = 0;
};
