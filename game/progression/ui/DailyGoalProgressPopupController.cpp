/*
 * Shows a counted step of the daily goal and then closes itself. Init puts the bar and text at the
 * value before the step and hands over to PlayAnimation, which starts the routines that bring them
 * to the current value and sets the delay that Update counts down to Close. Routines and timer
 * belong to one run: StopRoutines ends both, and it is called before each new run and on close and
 * destroy. Push initialises after the popup is on its stack, since Init may close it at once.
 */
#include "game/progression/ui/DailyGoalProgressPopupController.hpp"

#include <algorithm>

#include "framework/dependency/Services.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/progression/DailyGoalCollectionDataModel.hpp"
#include "game/progression/DailyGoalManager.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"
#include "game/progression/ui/DailyGoalPopupPush.hpp"
#include "game/progression/ui/DailyGoalTexts.hpp"
#include "game/shell/ui/PlayableDirectorExtensions.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/scene/Yield.hpp"

void DailyGoalProgressPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<DailyGoalProgressPopupController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&DailyGoalProgressPopupController::_dailyGoalManager, OptionalDependency());
  d.Field(&DailyGoalProgressPopupController::_iLocalization, OptionalDependency());
}

void DailyGoalProgressPopupController::Init(std::function<void()> onCloseAction,
                                            std::shared_ptr<DailyGoalProgressModel> dailyGoalProgressModel,
                                            bool showDim) {
  ++_inits;
  // Stored before the check below, so the early Close still runs the caller's action.
  _onCloseAction = std::move(onCloseAction);
  _dailyGoalProgressModel = std::move(dailyGoalProgressModel);
  _showDim = showDim;
  Lanternfold::Dependency::Services::Inject(*this);
  if (!_dailyGoalProgressModel || !_dailyGoalProgressModel->LastSaveDailyGoal()) {
    Close();
    return;
  }
  GetSceneObject().SetActive(true);
  const DailyGoalProgressModel& model = *_dailyGoalProgressModel;
  const int32_t progress = model.CurrentPlayerProgress();
  const int32_t target = model.TotalProgress();
  // Decides the dim, the close delay and whether the completion group plays; progress past the
  // target counts as reached too.
  isCompleted = progress >= target;
  // The value before this step. With 3 of 5 done and a step of 1 it is 2, so a bar 330 wide starts
  // at fraction 0.4, x = -180, and later slides to 0.6, x = -120.
  const int32_t previous = progress - model.LastSaveDailyGoal()->ProgressAmount;
  // At progress 0 a positive step would make the earlier value negative, so the text shows 0; the
  // bar needs no such case because Fraction clamps.
  SetProgressText(progress == 0 ? progress : previous);
  if (_textTitle)
    _textTitle->SetText(Lanternfold::Locale::LocalizeTextKey(DAILY_GOAL_TITLE_TEXT).Localize(_iLocalization));
  if (_rectProgress) {
    const float width = _rectProgress->GetRect().width;
    const float x = DailyGoalTexts::BarX(width, DailyGoalTexts::Fraction(previous, target));
    _rectProgress->SetAnchoredPosition({x, 0.f});
  }
  if (_goDim) _goDim->SetActive(showDim || isCompleted);
  PlayAnimation();
}

void DailyGoalProgressPopupController::SetProgressText(int32_t progress) {
  if (!_textProgress || !_dailyGoalProgressModel) return;
  const DailyGoalProgressModel& model = *_dailyGoalProgressModel;
  _textProgress->SetText(
      Lanternfold::Locale::LocalizeTextKey(DailyGoalTexts::Key(&model, DailyGoalTexts::kProgressText))
          .AddParamValue(progress)
          .AddParamValue(model.TotalProgress())
          .AddParamValue(model.ExtraData_WordLength())
          .Localize(_iLocalization));
}

void DailyGoalProgressPopupController::StopRoutines() {
  // Turns the timer off as well, so Update closes nothing until PlayAnimation arms it again.
  _autoClosing = false;
  for (Engyn::Routine* routine : {&_barRoutine, &_timelineRoutine}) {
    if (*routine) StopCoroutine(*routine);
    *routine = {};
  }
}

void DailyGoalProgressPopupController::PlayAnimation() {
  StopRoutines();
  // Passed by value into the coroutines, whose frames keep it across their waits: the popup stays
  // alive until they end or StopRoutines drops them.
  const Engyn::Ref<DailyGoalProgressPopupController> self(this);
  const auto table = _dailyGoalManager ? _dailyGoalManager->DailyGoalData() : nullptr;
  if (table)
    _timeCounting = isCompleted ? table->ToastFadeTimeWhenComplete : table->ToastFadeTime;
  else
    _timeCounting = isCompleted ? kDefaultToastFadeTimeWhenComplete : kDefaultToastFadeTime;
  _autoClosing = true;
  _barRoutine = StartCoroutine(AnimateProgressBar(self));
  if (isCompleted) _timelineRoutine = StartCoroutine(PlayAnim(self));
  // Nothing to wait for: closed in this frame.
  if (_timeCounting <= 0.f) Close();
}

void DailyGoalProgressPopupController::Update() {
  UIViewController::Update();
  if (!_autoClosing) return;
  // The frame that uses up the delay still returns, and the close comes in the next Update: 0.1 s
  // left and a 0.2 s frame leave -0.1, which closes one frame later.
  if (_timeCounting > 0.f) {
    _timeCounting -= Engyn::Time::deltaTime();
    return;
  }
  Close();
}

Engyn::Routine DailyGoalProgressPopupController::AnimateProgressBar(
    Engyn::Ref<DailyGoalProgressPopupController> self) {
  co_yield Engyn::WaitForSeconds{1.f};
  if (!self->_dailyGoalProgressModel) co_return;
  // This reference outlives the next wait: an Init that swaps the model also stops this routine
  // before it can resume.
  const DailyGoalProgressModel& model = *self->_dailyGoalProgressModel;
  if (self->_rectProgress) {
    Engyn::RectTransform& bar = *self->_rectProgress;
    const float fraction = DailyGoalTexts::Fraction(model.CurrentPlayerProgress(), model.TotalProgress());
    Engyn::tween::Kill(&bar);
    Engyn::tween::AnchorPos(
        bar, {DailyGoalTexts::BarX(bar.GetRect().width, fraction), bar.AnchoredPosition().y}, 0.2f);
  }
  // As long as the tween, so the number changes when the bar arrives, about 1.2 s after the start.
  // A shorter close delay stops the routine first and leaves the old number.
  co_yield Engyn::WaitForSeconds{0.2f};
  self->SetProgressText(model.CurrentPlayerProgress());
}

Engyn::Routine DailyGoalProgressPopupController::PlayAnim(Engyn::Ref<DailyGoalProgressPopupController> self) {
  co_yield Engyn::WaitForSeconds{0.5f};
  if (self->timelimePlayable) PlayableDirectorExtensions::PlayGroup(*self->timelimePlayable, "Complete");
}

void DailyGoalProgressPopupController::OnAppeared() {
  UIViewController::OnAppeared();
  // Once the popup has appeared, a hide that does not go through Close destroys this copy too.
  DestroyOnHide = true;
}

void DailyGoalProgressPopupController::OnDestroy() {
  StopRoutines();
  UIViewController::OnDestroy();
}

void DailyGoalProgressPopupController::Close() {
  // A second close (the timer after an Init without a step) runs nothing again.
  if (_closed) return;
  // Set before the action runs, so an action that calls Close again returns at once instead of
  // recursing.
  _closed = true;
  StopRoutines();
  if (_onCloseAction) _onCloseAction();
  DestroyOnHide = true;
  // Closed before it has appeared (a step without a delay): gone at once, or its appearance would
  // bring it back.
  if (State() == ViewState::Initial || State() == ViewState::Appearing) {
    HideImmediate(true);
    return;
  }
  UIViewController::Close();
}

Engyn::Ref<DailyGoalProgressPopupController> DailyGoalProgressPopupController::Push(
    Lanternfold::GUIControl::UIStackController& stack, const Engyn::Ref<Engyn::SceneObject>& popupTemplate,
    std::function<void()> onCloseAction, std::shared_ptr<DailyGoalProgressModel> progress, bool showDim) {
  return DailyGoalPopupPush::PushCopy<DailyGoalProgressPopupController>(
      stack, popupTemplate,
      [&](DailyGoalProgressPopupController& p) { p.Init(onCloseAction, progress, showDim); },
      DailyGoalPopupPush::InitOrder::AfterPush);
}
