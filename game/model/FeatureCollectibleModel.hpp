#pragma once
#include "game/model/BaseCollectibleModel.hpp"

// The base of the items of live-ops features.
class FeatureCollectibleModel : public BaseCollectibleModel {
 protected:
  explicit FeatureCollectibleModel(Engyn::Vector2Int position)
      : BaseCollectibleModel(CollectibleType::FEATURE_COLLECTIBLE, -1, position) {}
};
