/*
 * Holds shared components and an index into them, usable as a trigger or as an action.
 */
#pragma once
#include <memory>
#include <vector>

#include "framework/tutorial/IUpdateableTutorialComponent.hpp"
#include "framework/tutorial/TutorialComponentAttribute.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Tutorial {

// Runs its components one after another, at most one finishing per update.
class SequenceTutorialComponent : public Engyn::Object, public IUpdateableTutorialComponent {
 public:
  // The inner braces fill the TutorialComponentAttribute base, which aggregate initialisation of a
  // derived struct treats as its first element.
  static constexpr TutorialTriggerAttribute Trigger{
      {"Sequence Trigger", "Triggers when all steps in the sequence have completed"}};
  static constexpr TutorialActionAttribute Action{{"Sequence Action", "Performs the sequence of actions"}};

  void Start() override;
  void Update(float elapsed) override;
  bool Completed() const override;
  void Reset() override;
  ITutorialComponent* Current() const;

  // Entries may be null: the reader stores what ReadComponent returns, which is null for a null
  // entry.
  std::vector<std::shared_ptr<ITutorialComponent>> _components;
  int _currentIndex = -1;
};

}  // namespace Lanternfold::Tutorial
