/*
 * Feeds a trivia run's length, question index and text key to the panel's two progress bars and
 * label, skipping any of those parts that is unset.
 */
#include "game/features/ui/TriviaQuestionsPanelController.hpp"

#include "platform/engyn/scene/SceneObject.hpp"

void TriviaQuestionsPanelController::Init(int32_t totalQuestions) {
  GetSceneObject().SetActive(true);
  for (const auto& bar : {_progressBar, _progressBarAnimated})
    if (bar) bar->Init(0, totalQuestions, 0, totalQuestions);
  if (_progressBarAnimated) _progressBarAnimated->SetBarLocalizedTextFormat(GoalTextKey);
}

void TriviaQuestionsPanelController::OnLevelLoaded(int32_t index, const std::string& questionTid) {
  // At index 2 the plain bar reads 2 while the animated one moves to 3.
  if (_progressBar) _progressBar->SetValue(index);
  if (_progressBarAnimated) _progressBarAnimated->SetValueAnimated(index + 1);
  if (_questionText) _questionText->SetTextKey(questionTid);
}
