#pragma once
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Routine.hpp"

// Destroys its object after a time of scaled game time.
class AutoDestroy : public Engyn::Behaviour {
  ENGYN_TYPE(AutoDestroy, (Engyn::Behaviour))
 public:
  // An object inactive in the hierarchy (which could run no countdown) goes at once.
  void StartCountdown(float time);

 private:
  Engyn::Routine Countdown(float time);
};
