#pragma once
#include "game/model/BaseCollectibleModel.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class SceneObject;
}
class IFeatureCollectibleController;

// The base of the items of live-ops features.
class FeatureCollectibleModel : public BaseCollectibleModel {
 public:
  // Adds the feature's behaviour component to the item's object and gives it.
  virtual Engyn::Ref<IFeatureCollectibleController> AddFeatureBehavior(Engyn::SceneObject& object) = 0;

 protected:
  explicit FeatureCollectibleModel(Engyn::Vector2Int position)
      : BaseCollectibleModel(CollectibleType::FEATURE_COLLECTIBLE, -1, position) {}
};
