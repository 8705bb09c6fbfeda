#pragma once
#include "platform/engyn/scene/Behaviour.hpp"

// The tournament preview's side button; its refresh comes with the tournaments.
class TournamentPreviewButtonController : public Engyn::Behaviour {
  ENGYN_TYPE(TournamentPreviewButtonController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  void OnAppeared() {}
};
