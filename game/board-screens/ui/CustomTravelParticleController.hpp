/*
 * Declares a burst controller whose label and icons are its own registered fields; Animate takes
 * the sprite and leaves the rest of the run to the base class.
 */
#pragma once
#include <vector>

#include "game/board-screens/ui/TravelParticleController.hpp"

// A travel-particle burst with its own label and icons, all showing one sprite.
class CustomTravelParticleController : public TravelParticleController {
  ENGYN_TYPE(CustomTravelParticleController, (TravelParticleController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    // The key is a separate string, so renaming the member does not rename the field.
    v("_particleLabel", _particleLabel);
    v("_resourceIcons", _resourceIcons);
  }

  void Animate(int score, FinishCallback onFinish, Engyn::Ref<IBoardTopBarHolder> topBarController,
               Engyn::Ref<TravelingElementUIExtension> travelingElement,
               QPResourcesUtils::ResourceType resourceType, const Engyn::Ref<Engyn::Sprite>& sprite);

  const Engyn::Ref<Engyn::TextLabel>& ParticleLabel() const { return _particleLabel; }
  const std::vector<Engyn::Ref<Engyn::Image>>& ResourceIcons() const { return _resourceIcons; }

 private:
  Engyn::Ref<Engyn::TextLabel> _particleLabel;
  // Entries may be empty; Animate skips them.
  std::vector<Engyn::Ref<Engyn::Image>> _resourceIcons;
};
