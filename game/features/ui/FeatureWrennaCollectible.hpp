#pragma once
#include <string>

#include "game/board-screens/IFeatureCollectibleController.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

// The cat's food inside the board's feature item: the fish picture of the running occurrence, and
// one point for the cat when collected. Made on the item's object, so it finds its services at
// each call.
class FeatureWrennaCollectible : public Engyn::Behaviour, public IFeatureCollectibleController {
  ENGYN_TYPE(FeatureWrennaCollectible, (Engyn::Behaviour))
 public:
  void OnCollectingImpl() override;
  std::string GetCollectibleVisualAssetId() override;
};
