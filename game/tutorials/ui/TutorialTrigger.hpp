#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "game/tutorials/TriggeredTutorialType.hpp"
#include "game/tutorials/ui/ITutorialInitializer.hpp"
#include "game/tutorials/ui/TutorialStep.hpp"
#include "game/tutorials/ui/TutorialTriggerCondition.hpp"
#include "platform/engyn/core/Action.hpp"

// One board tutorial: its kind, the step that plays it, the conditions that must all answer
// YES and the initializers that prepare the step.
class TutorialTrigger {
 public:
  // Starts the step; true while it still runs afterwards (it may complete during its own start).
  using LaunchCallback = std::function<bool(::TutorialStep&)>;

  // Deactivates the step's object.
  TutorialTrigger(TriggeredTutorialType tutorialType, Engyn::Ref<::TutorialStep> tutorialStep);
  TutorialTrigger(const TutorialTrigger&) = delete;
  TutorialTrigger& operator=(const TutorialTrigger&) = delete;

  TutorialTrigger& WithCondition(std::unique_ptr<TutorialTriggerCondition> condition);
  TutorialTrigger& WithInitializer(std::shared_ptr<ITutorialInitializer> initializer);
  void SetOnLaunchAction(LaunchCallback callback) { _onCanLaunchTutorial = std::move(callback); }
  void RegisterOnCompleteAction(std::function<void()> callback) { OnCompleteAction = std::move(callback); }

  // Asks every condition in order (the first NO ends the question); all YES and a launch
  // callback set: LaunchTutorial. True when it launched.
  bool OnLevelLoaded(const LevelModel* level, BaseBoardController* boardController);
  bool OnWordValidated(WordValidationResult result, PlayerModel* playerModel,
                       BaseBoardController* boardController);
  void LaunchTutorial();

  TriggeredTutorialType TutorialType() const { return _tutorialType; }
  const Engyn::Ref<::TutorialStep>& TutorialStep() const { return _tutorialStep; }

  std::function<void()> OnCompleteAction;
  Engyn::Event<> OnLaunchTutorial;

 private:
  TriggeredTutorialType _tutorialType;
  Engyn::Ref<::TutorialStep> _tutorialStep;
  std::vector<std::unique_ptr<TutorialTriggerCondition>> _conditions;
  std::vector<std::shared_ptr<ITutorialInitializer>> _initializers;
  LaunchCallback _onCanLaunchTutorial;
};
