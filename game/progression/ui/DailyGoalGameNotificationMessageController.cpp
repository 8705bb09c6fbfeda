/*
 * Shows a daily goal message as a toast and moves its bar by the step just made. Init takes the
 * message, writes the texts and parks the bar where it stood before the step; OnAppeared then
 * slides it to the current place and, for a reached goal, plays the completion group. OnClose
 * hands over to the message's own close action. A message of another kind leaves the stored
 * pointer null, and the later two callbacks then do nothing.
 */
#include "game/progression/ui/DailyGoalGameNotificationMessageController.hpp"

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/progression/DailyGoalGameNotificationMessage.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"
#include "game/progression/ui/DailyGoalTexts.hpp"
#include "game/shell/ui/FriendlyMatchGameNotificationMessageController.hpp"
#include "game/shell/ui/PlayableDirectorExtensions.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

void DailyGoalGameNotificationMessageController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<DailyGoalGameNotificationMessageController>& d) {
  d.Field(&DailyGoalGameNotificationMessageController::_iLocalization,
          Lanternfold::Dependency::OptionalDependency());
}

void DailyGoalGameNotificationMessageController::Init(
    const std::shared_ptr<GameNotificationMessage>& message) {
  Lanternfold::Dependency::Services::Inject(*this);
  _dailyGoalMessage = std::dynamic_pointer_cast<DailyGoalGameNotificationMessage>(message);
  // The cast gives null both for a null message and for one of another kind; the received kind is
  // named in the log only when there is a message to ask.
  if (!_dailyGoalMessage) {
    using Names = Lanternfold::Utils::EnumUtils<MessageType>;
    Lanternfold::Base::Log::e((message ? Names::GetName(message->Type()) : std::string()) +
                              FriendlyMatchGameNotificationMessageController::kWrongKindText +
                              Names::GetName(Type()));
    return;
  }
  UpdateSortingOrder();
  const auto& model = _dailyGoalMessage->DailyGoalProgressModel();
  const int32_t progress = model ? model->CurrentPlayerProgress() : 0;
  const int32_t target = model ? model->TotalProgress() : 0;
  using Lanternfold::Locale::LocalizeTextKey;
  if (_textProgress)
    _textProgress->SetText(LocalizeTextKey(DAILY_GOAL_PROGRESS_TEXT)
                               .AddParamValue(progress)
                               .AddParamValue(target)
                               .Localize(_iLocalization));
  if (_textTitle) _textTitle->SetText(LocalizeTextKey(DAILY_GOAL_TITLE_TEXT).Localize(_iLocalization));
  _isCompleted = progress >= target;
  // The bar starts one step back: with 7 of 10 reached and a saved amount of 3 it is placed for 4
  // of 10, and OnAppeared moves it on to 7. Without a saved record the step is 0 and the bar
  // starts at its present value.
  const int32_t step = model && model->LastSaveDailyGoal() ? model->LastSaveDailyGoal()->ProgressAmount : 0;
  if (_rectProgress)
    _rectProgress->SetAnchoredPosition(
        {DailyGoalTexts::BarX(_rectProgress->GetRect().width,
                              DailyGoalTexts::Fraction(progress - step, target)),
         0.f});
}

// Stacks the parts above the parent canvas: a parent at 10 gives the box 11, the light run 12, the
// particles 13 and the three progress effects 14. With no parent canvas the orders stay as they
// were.
void DailyGoalGameNotificationMessageController::UpdateSortingOrder() {
  Engyn::Ref<Engyn::Canvas> parent = GetComponentInParent<Engyn::Canvas>();
  if (!parent) return;
  const int order = parent->SortingOrder();
  if (_canvasBox) _canvasBox->SetSortingOrder(order + 1);
  if (_rendererLightRun) _rendererLightRun->SetSortingOrder(order + 2);
  if (_rendererParticle) _rendererParticle->SetSortingOrder(order + 3);
  for (const auto& renderer : {_rendererLightRunProgress, _rendererGlowProgress, _rendererCoverGlow})
    if (renderer) renderer->SetSortingOrder(order + 4);
}

void DailyGoalGameNotificationMessageController::OnAppeared() {
  if (!_dailyGoalMessage) return;
  if (_isCompleted && _director) {
    _director->SetWrapMode(Engyn::DirectorWrapMode::None);
    PlayableDirectorExtensions::PlayGroup(*_director, "Complete");
  }
  const auto& model = _dailyGoalMessage->DailyGoalProgressModel();
  if (!_rectProgress || !model) return;
  const float x =
      DailyGoalTexts::BarX(_rectProgress->GetRect().width,
                           DailyGoalTexts::Fraction(model->CurrentPlayerProgress(), model->TotalProgress()));
  // Only x changes; y is passed back as it stands.
  Engyn::tween::AnchorPos(*_rectProgress, {x, _rectProgress->AnchoredPosition().y}, 0.2f);
}

void DailyGoalGameNotificationMessageController::OnClose() {
  if (_dailyGoalMessage) _dailyGoalMessage->InvokeOnCloseAction();
}
