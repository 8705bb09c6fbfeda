/*
 * Runs a button that follows the daily goal's state. Init injects the services and sets the first
 * look, then Update refreshes the text, the grey material and the idle effect about once per
 * interval. The player's progress decides between two states: a goal in progress counts down to
 * its end in colour, and otherwise the button is grey and counts down to the next start.
 * ShowDailyGoalPopup makes the same choice afresh, so the popup fits the moment of the press and
 * not the last refresh.
 */
#include "game/progression/ui/DailyGoalButtonController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/progression/DailyGoalManager.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"
#include "game/progression/PlayerDailyGoalSection.hpp"
#include "game/progression/ui/DailyGoalPopupController.hpp"
#include "game/progression/ui/DailyGoalTexts.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/ToastMessageManager.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Time.hpp"

void DailyGoalButtonController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<DailyGoalButtonController>& d) {
  using namespace Lanternfold::Dependency;
  // All five are optional, which is why the methods below test a service before using it.
  d.Field(&DailyGoalButtonController::_toastMessageManager, OptionalDependency());
  d.Field(&DailyGoalButtonController::_iLocalizationManager, OptionalDependency());
  d.Field(&DailyGoalButtonController::_dailyGoalManager, OptionalDependency());
  d.WeakField(&DailyGoalButtonController::_stackController, OptionalDependency());
  d.Field(&DailyGoalButtonController::_playerModel, OptionalDependency());
}

void DailyGoalButtonController::Awake() {
  if (_buttonDailyGoal)
    _buttonDailyGoal->OnClick().AddListener(
        Engyn::Action<>::Bind(this, &DailyGoalButtonController::OnClickButtonDailyGoal));
  // Init paints the count-down image with this colour, so Awake has to come first.
  Engyn::Color::ParseHtml(HEX_IMAGE_BLACK, _blackColor);
}

void DailyGoalButtonController::OnDestroy() {
  // Bound from the same object and method as in Awake, so that it matches the listener added
  // there.
  if (_buttonDailyGoal)
    _buttonDailyGoal->OnClick().RemoveListener(
        Engyn::Action<>::Bind(this, &DailyGoalButtonController::OnClickButtonDailyGoal));
}

void DailyGoalButtonController::Init(MainMenuController& title) {
  _mainMenuController = Engyn::Ref<MainMenuController>(&title);
  Lanternfold::Dependency::Services::Inject(*this);
  _initialized = true;
  if (_textResetting)
    _textResetting->SetText(
        Lanternfold::Locale::LocalizeTextKey(DAILY_GOAL_BUTTON_RESETTING).Localize(_iLocalizationManager));
  // False without a manager too, which is what lets the next line dereference the manager after
  // `enabled &&`.
  const bool enabled = _dailyGoalManager && _dailyGoalManager->Enabled();
  // The whole button needs goals both enabled and unlocked, whereas the count-down image below
  // follows `enabled` alone.
  GetSceneObject().SetActive(enabled && _dailyGoalManager->IsUnlocked());
  if (_imageCountDown) {
    _imageCountDown->GetSceneObject().SetActive(enabled);
    _imageCountDown->SetColor(_blackColor);
  }
  const auto progress =
      _playerModel ? PlayerDailyGoalSection::Of(*_playerModel).DailyGoalProgress() : nullptr;
  // A first guess from the claim alone. The first Update replaces it, going by whether the goal is
  // in progress.
  SetGrey(!progress || progress->Claimed());
  // The first refresh comes with the next frame.
  _timeUpdate = 0.f;
}

void DailyGoalButtonController::SetGrey(bool grey) {
  // An empty material takes the grey one off again.
  if (_imageBox) _imageBox->SetMaterial(grey ? _grayscaleMaterial : Engyn::Ref<Engyn::Material>());
}

bool DailyGoalButtonController::IsGrey() const {
  // The test for a grey material matters: without it, an image with no material would equal the
  // missing one and count as grey.
  return _imageBox && _grayscaleMaterial && _imageBox->GetMaterial() == _grayscaleMaterial;
}

void DailyGoalButtonController::Update() {
  // Before Init there are no services to read, and the grey state would be set for want of
  // progress.
  if (!_initialized) return;
  _timeUpdate -= Engyn::Time::deltaTime();
  if (_timeUpdate > 0.f) return;
  // Set back to the full interval, not added to it. With 0.005 left, a frame of 0.016 brings the
  // timer to -0.011 and refreshes; the next wait is 1 again, so intervals run slightly long
  // instead of catching up.
  _timeUpdate = TIME_COUNTDOWN_INTERVAL;
  const auto progress =
      _playerModel ? PlayerDailyGoalSection::Of(*_playerModel).DailyGoalProgress() : nullptr;
  if (progress && progress->DailyGoalInProgress()) {
    // The time left is the goal's end minus now, with the clock taken from the class that gave the
    // end. The other branch does the same with the manager's clock.
    if (_textCountDown)
      _textCountDown->SetText(
          DailyGoalTexts::Countdown(progress->GetEndTime() - DailyGoalProgressModel::NowLocal()));
    SetGrey(false);
    EnableIdleVFX();
    return;
  }
  if (_textCountDown && _dailyGoalManager)
    _textCountDown->SetText(DailyGoalTexts::Countdown(_dailyGoalManager->GetNextDailyGoalStartTime() -
                                                      DailyGoalManager::NowLocal()));
  SetGrey(true);
  DisableIdleVFX();
}

void DailyGoalButtonController::EnableIdleVFX() {
  // Update calls this at each refresh, so the state check leaves a running effect alone.
  if (_idleTimeline && _idleTimeline->State() != Engyn::PlayState::Playing) _idleTimeline->Play();
}

void DailyGoalButtonController::DisableIdleVFX() {
  if (_idleTimeline && _idleTimeline->State() == Engyn::PlayState::Playing) _idleTimeline->Stop();
}

void DailyGoalButtonController::OnClickButtonDailyGoal() {
  // The unlock is checked again at the press, as it may have changed since Init set the button's
  // visibility.
  if (_dailyGoalManager && _dailyGoalManager->IsUnlocked()) ShowDailyGoalPopup(false);
}

Engyn::Ref<Lanternfold::GUIControl::UIViewController> DailyGoalButtonController::ShowDailyGoalPopup(
    bool isAutoOpen) {
  // Can be called ahead of Init, so the services are fetched here in that case.
  if (!_initialized) Lanternfold::Dependency::Services::Inject(*this);
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stackController.Lock();
  if (!stack) return {};
  const auto progress =
      _playerModel ? PlayerDailyGoalSection::Of(*_playerModel).DailyGoalProgress() : nullptr;
  if (progress && progress->DailyGoalInProgress()) {
    // Weak, because the popup's action may be run after the menu is gone; it then does nothing.
    Engyn::WeakRef<MainMenuController> title = _mainMenuController;
    return DailyGoalPopupController::Push(
        *stack, _dailyGoalPopupPrefab, progress,
        [title] {
          if (auto menu = title.Lock()) menu->PlayDirectlyToGameBoard();
        },
        ProgressState::IN_PROGRESS, isAutoOpen);
  }
  // `progress` may be null here, or hold a goal that is not running. The preview gets no play
  // action.
  return DailyGoalPopupController::Push(*stack, _dailyGoalPopupPrefab, progress, nullptr,
                                        ProgressState::PREVIEW, isAutoOpen);
}

void DailyGoalButtonController::ShowToastMessage() {
  // Tests the service itself and not _initialized, so a look-up that found nothing is tried again
  // at the next call.
  if (!_toastMessageManager) Lanternfold::Dependency::Services::Inject(*this);
  if (!_toastMessageManager || !_rectTopAnchor) return;
  _toastMessageManager->Init(true, _rectTopAnchor.Get(),
                             Lanternfold::Locale::LocalizeTextKey(kToastText).Localize(_iLocalizationManager),
                             -1.f, false, true);
}
