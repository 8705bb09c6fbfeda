#pragma once
#include "platform/engyn/scene/Behaviour.hpp"

// The community side button; the map hides it unless the configuration shows it.
class FacebookCommunityButtonController : public Engyn::Behaviour {
  ENGYN_TYPE(FacebookCommunityButtonController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  void OnAppeared() {}
};
