/*
 * Adds up the elapsed time it is given and compares the sum with a configured duration.
 */
#pragma once
#include "framework/tutorial/IUpdateableTutorialComponent.hpp"
#include "framework/tutorial/TutorialComponentAttribute.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Tutorial {

// Completes once the unscaled time since its start reaches `_time` seconds.
class WaitTutorialComponent : public Engyn::Object, public IUpdateableTutorialComponent {
 public:
  static constexpr TutorialTriggerAttribute Trigger{
      {"Wait Trigger", "Triggers after the specified amount of time"}};
  static constexpr TutorialActionAttribute Action{{"Wait Action", "Waits the specified amount of time"}};

  void Start() override { _counter = 0; }
  void Update(float elapsed) override { _counter += elapsed; }
  // With a `_time` of 0 this holds straight after Start, without any update.
  bool Completed() const override { return _time <= _counter; }
  void Reset() override { _counter = 0; }

  // In seconds; a default of 1 needs three updates of 0.4, as 0.8 falls short and 1.2 suffices.
  float _time = 1;
  float _counter = 0;
};

}  // namespace Lanternfold::Tutorial
