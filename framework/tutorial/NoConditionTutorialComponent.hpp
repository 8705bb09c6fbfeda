/*
 * A component that is complete at every moment, even before Start, so it serves both as a trigger
 * that fires at once and as an action that takes no time. It holds no state, which leaves Reset
 * nothing to undo.
 */
#pragma once
#include "framework/tutorial/ITutorialComponent.hpp"
#include "framework/tutorial/TutorialComponentAttribute.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Tutorial {

class NoConditionTutorialComponent : public Engyn::Object, public virtual ITutorialComponent {
 public:
  static constexpr TutorialTriggerAttribute Trigger{{"No Condition", "Triggers automatically"}};
  static constexpr TutorialActionAttribute Action{{"No Action", "Does nothing, completes immediately"}};

  void Start() override {}
  bool Completed() const override { return true; }
  void Reset() override {}
};

}  // namespace Lanternfold::Tutorial
