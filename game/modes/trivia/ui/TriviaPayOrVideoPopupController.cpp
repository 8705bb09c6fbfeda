#include "game/modes/trivia/ui/TriviaPayOrVideoPopupController.hpp"

#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/assets/Resources.hpp"

Engyn::Ref<TriviaPayOrVideoPopupController> TriviaPayOrVideoPopupController::SpawnPopup(
    Lanternfold::GUIControl::UIStackController& stack, const TriviaConfig& config) {
  auto tpl = Engyn::Resources::Load<TriviaPayOrVideoPopupController>(TemplateName);
  if (!tpl) return {};
  return UIStackControllerExtension::InstantiateAndPushView<TriviaPayOrVideoPopupController>(
      stack, tpl, [config](TriviaPayOrVideoPopupController& popup) { popup.Init(config); }, true);
}

void TriviaPayOrVideoPopupController::Init(const TriviaConfig& config) {
  PayOrVideoPopupController::Init(config);
  if (!_progressBar) return;
  _progressBar->Init(config.QuestionPassed, config.TotalQuestions, 0, config.TotalQuestions);
  _progressBar->SetBarLocalizedTextFormat(ProgressTextKey);
}
