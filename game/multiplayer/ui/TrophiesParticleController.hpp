/*
 * Binds the inherited travel particle to trophies: the references are filled through the field
 * visitor, and the animation passes them on to the base class.
 */
#pragma once
#include <vector>

#include "game/board-screens/ui/TravelParticleController.hpp"
#include "game/board/ui/IBoardTopBarHolder.hpp"

// Trophies flying as a travel particle to the top bar's trophy counter.
class TrophiesParticleController : public TravelParticleController {
  ENGYN_TYPE(TrophiesParticleController, (TravelParticleController))
 public:
  static constexpr const char* kSound = "sfx_travel_point_awarded";

  template <class V>
  void Fields(V& v) {
    // The base class's fields are visited first, then this class's own under their member names.
    Super::Fields(v);
    v("_resourceIcons", _resourceIcons);
    v("_topBarController", _topBarController);
    v("_travelScorePrefab", _travelScorePrefab);
    v("_particleLabel", _particleLabel);
  }

  void Animate(int score, FinishCallback onFinish);
  void SetTopBar(Engyn::Ref<IBoardTopBarHolder> topBarController) {
    // Replaces the stored holder; Animate passes whichever one is set when it is called.
    _topBarController = std::move(topBarController);
  }

 private:
  std::vector<Engyn::Ref<Engyn::Image>> _resourceIcons;
  Engyn::Ref<IBoardTopBarHolder> _topBarController;
  Engyn::Ref<TravelingElementUIExtension> _travelScorePrefab;
  Engyn::Ref<Engyn::TextLabel> _particleLabel;
};
