#pragma once
#include "game/model/FeatureCollectibleModel.hpp"

// A food item on a board tile, worth one point to the cat.
class WrennaCollectibleModel : public FeatureCollectibleModel {
 public:
  // The item's behaviour, a scene component registered under this name.
  static constexpr const char* kBehaviourTypeName = "FeatureWrennaCollectible";

  explicit WrennaCollectibleModel(Engyn::Vector2Int position) : FeatureCollectibleModel(position) {}
  // None when the behaviour's type is not registered.
  Engyn::Ref<IFeatureCollectibleController> AddFeatureBehavior(Engyn::SceneObject& object) override;
};
