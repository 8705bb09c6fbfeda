#pragma once
#include "platform/engyn/scene/Behaviour.hpp"

// The timed offer's side button; its refresh comes with the offers.
class TimedOfferButtonWidget : public Engyn::Behaviour {
  ENGYN_TYPE(TimedOfferButtonWidget, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  void OnAppeared() {}
};
