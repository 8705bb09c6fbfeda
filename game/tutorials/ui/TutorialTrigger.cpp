/*
 * Decides when a tutorial step starts. Level and word events go through the conditions, and a full
 * set of YES answers leads to LaunchTutorial, which prepares the step and hands it to the launch
 * callback.
 */
#include "game/tutorials/ui/TutorialTrigger.hpp"

#include "platform/engyn/scene/SceneObject.hpp"

TutorialTrigger::TutorialTrigger(TriggeredTutorialType tutorialType, Engyn::Ref<::TutorialStep> tutorialStep)
    : _tutorialType(tutorialType), _tutorialStep(std::move(tutorialStep)) {
  if (_tutorialStep) _tutorialStep->GetSceneObject().SetActive(false);
}

TutorialTrigger& TutorialTrigger::WithCondition(std::unique_ptr<TutorialTriggerCondition> condition) {
  if (!condition) return *this;
  // The condition keeps a pointer to this trigger, so the trigger must stay at its address while
  // the condition lives.
  condition->SetTrigger(this);
  _conditions.push_back(std::move(condition));
  return *this;
}

TutorialTrigger& TutorialTrigger::WithInitializer(std::shared_ptr<ITutorialInitializer> initializer) {
  if (initializer) _initializers.push_back(std::move(initializer));
  return *this;
}

bool TutorialTrigger::OnLevelLoaded(const LevelModel* level, BaseBoardController* boardController) {
  for (const auto& condition : _conditions)
    if (condition->OnLevelLoaded(boardController, level) == CanLaunchTutorial::NO) return false;
  // Tested after the conditions, so they are asked even when no launch callback is set. A trigger
  // without conditions passes straight to this test.
  if (!_onCanLaunchTutorial) return false;
  LaunchTutorial();
  return true;
}

bool TutorialTrigger::OnWordValidated(WordValidationResult result, PlayerModel* playerModel,
                                      BaseBoardController* boardController) {
  for (const auto& condition : _conditions)
    if (condition->OnWordValidated(result, playerModel, boardController) == CanLaunchTutorial::NO)
      return false;
  if (!_onCanLaunchTutorial) return false;
  LaunchTutorial();
  return true;
}

void TutorialTrigger::LaunchTutorial() {
  if (!_tutorialStep) return;
  ::TutorialStep& step = *_tutorialStep;
  // The step gets a copy of the action, so one registered after the launch does not reach it.
  // Initializers then run in the order they were added, before the step starts.
  step.RegisterOnCompleteAction(OnCompleteAction);
  for (const auto& initializer : _initializers) initializer->Initialize(step);
  // The launch may complete the step, and its handler drop this trigger: keep nothing of it after.
  LaunchCallback launch = _onCanLaunchTutorial;
  // Used only if the callback reports the step as still running; a completed step may already have
  // taken the trigger with it.
  Engyn::Event<>* onLaunch = &OnLaunchTutorial;
  if (launch(step)) onLaunch->Raise();
}
