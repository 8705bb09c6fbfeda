/*
 * Adds the run's progress and a placement step to the common pay-or-video popup. Init and
 * OnAppearing both call the base first: the bar is filled after the common set-up, and the buttons
 * are placed once the base has handled the appearance.
 */
#include "game/modes/trivia/ui/TriviaPayOrVideoPopupController.hpp"

#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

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
  // With 3 questions passed of 7, the bar gets 3 as its progress and 7 as its total.
  _progressBar->Init(config.QuestionPassed, config.TotalQuestions, 0, config.TotalQuestions);
  _progressBar->SetBarLocalizedTextFormat(ProgressTextKey);
}

void TriviaPayOrVideoPopupController::OnAppearing() {
  PayOrVideoPopupController::OnAppearing();
  const auto& pay = PayButton();
  const auto& video = VideoButton();
  if (!pay || !video) return;
  const bool payShown = pay->GetSceneObject().ActiveSelf();
  // Equal states mean both offers show or neither does, so there is no single button to centre.
  if (payShown == video->GetSceneObject().ActiveSelf()) return;
  auto payRect = pay->GetSceneObject().GetComponent<Engyn::RectTransform>();
  auto videoRect = video->GetSceneObject().GetComponent<Engyn::RectTransform>();
  if (!payRect || !videoRect) return;
  const Engyn::Vector2 a = payRect->AnchoredPosition();
  const Engyn::Vector2 b = videoRect->AnchoredPosition();
  // With x at -100 and 100 the visible button goes to 0. The average is the halfway point only
  // while both buttons share a parent and anchors.
  const Engyn::Vector2 middle{(a.x + b.x) / 2.f, (a.y + b.y) / 2.f};
  (payShown ? payRect : videoRect)->SetAnchoredPosition(middle);
}
