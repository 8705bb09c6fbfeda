#pragma once
#include <string>
#include <vector>

#include "game/board-screens/ui/TravelParticleController.hpp"
#include "game/board/ui/IBoardTopBarHolder.hpp"

// The travel points a combo awards: a rising "+N" and its flying labels, paid into the player's
// travel points of the level in play when they reach the top bar.
class TravelPointsComboParticleController : public TravelParticleController {
  ENGYN_TYPE(TravelPointsComboParticleController, (TravelParticleController))
 public:
  static constexpr const char* kAwardSound = "sfx_travel_point_awarded";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_particleLabel", _particleLabel);
    v("_resourceIcons", _resourceIcons);
    v("_topBarController", _topBarController);
    v("_travelingElement", _travelingElement);
  }

  void Animate(int score, FinishCallback onFinish);
  // With the event's small icon in the first resource icon (shown only once it has loaded).
  void Animate(int score, QPResourcesUtils::ResourceType resourceType, const std::string& eventSmallIcon,
               FinishCallback onFinish);

  const std::vector<Engyn::Ref<Engyn::Image>>& ResourceIcons() const { return _resourceIcons; }
  const Engyn::Ref<IBoardTopBarHolder>& GetTopBarController() const { return _topBarController; }

 private:
  void Start(int score, QPResourcesUtils::ResourceType resourceType, FinishCallback onFinish);

  Engyn::Ref<Engyn::TextLabel> _particleLabel;
  std::vector<Engyn::Ref<Engyn::Image>> _resourceIcons;
  Engyn::Ref<IBoardTopBarHolder> _topBarController;
  Engyn::Ref<TravelingElementUIExtension> _travelingElement;
};
