/*
 * Drives the daily goal popup from its opening to the claim. Init injects the services, copies the
 * rewards and lays out the view for one state; OnAppeared starts the animations, and Update ticks
 * both the delayed calls that chain them and the countdown. A claim or a paid video leads to the
 * same completion animation, whose delayed end runs the close action and closes the popup. The
 * pending flag, the bonus flag and the completion slot together decide which presses and ad events
 * still count.
 */
#include "game/progression/ui/DailyGoalPopupController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "game/ads-notifications/RewardedAdsManager.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/model/IEconomyTracker.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/progression/DailyGoalCollectionDataModel.hpp"
#include "game/progression/DailyGoalEvents.hpp"
#include "game/progression/DailyGoalManager.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"
#include "game/progression/PlayerDailyGoalSection.hpp"
#include "game/progression/ui/DailyGoalPopupPush.hpp"
#include "game/progression/ui/DailyGoalTexts.hpp"
#include "game/shell/ui/PlayableDirectorExtensions.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/scene/Yield.hpp"

namespace {

// The figures the goal's events tell: those of the tracked player's goal in progress.
DailyGoalFigures TrackedFigures(const TrackingManager& tracking) {
  // The player, its goal section and the goal in progress may each be missing; the result is then
  // a default set of figures, so callers need no check of their own.
  const auto& player = tracking.Context().Player();
  const PlayerDailyGoalSection* daily = player ? PlayerDailyGoalSection::Find(*player) : nullptr;
  const DailyGoalProgressModel* progress = daily ? daily->DailyGoalProgress().get() : nullptr;
  return progress ? progress->Figures() : DailyGoalFigures{};
}

// These helpers skip a null reference, so a template may leave out a part without the layout code
// having to test for it.
template <class T>
void SetActive(const Engyn::Ref<T>& part, bool active) {
  if (part) part->GetSceneObject().SetActive(active);
}
void SetActive(const Engyn::Ref<Engyn::SceneObject>& part, bool active) {
  if (part) part->SetActive(active);
}
void SetText(const Engyn::Ref<Engyn::TextLabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void DailyGoalPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<DailyGoalPopupController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&DailyGoalPopupController::_iLocalizationManager, OptionalDependency());
  d.Field(&DailyGoalPopupController::_dailyGoalManager, OptionalDependency());
  d.Field(&DailyGoalPopupController::_playerModel, OptionalDependency());
  d.Field(&DailyGoalPopupController::_videoAdsManager, OptionalDependency());
  d.Field(&DailyGoalPopupController::_sessionWatcher, OptionalDependency());
  d.Field(&DailyGoalPopupController::_trackingManager, OptionalDependency());
}

void DailyGoalPopupController::OnAwake() {
  UIViewController::OnAwake();
  using Handler = Engyn::Action<>;
  if (_view._buttonGotIt)
    _view._buttonGotIt->OnClick().AddListener(
        Handler::Bind(this, &DailyGoalPopupController::OnClickButtonGotIt));
  // The level button shares the handler of the other one. It is shown only for a goal in progress,
  // where that handler just closes the popup through OnClose.
  if (_view._buttonLevel)
    _view._buttonLevel->OnClick().AddListener(
        Handler::Bind(this, &DailyGoalPopupController::OnClickButtonGotIt));
  // Bound to Close and not to OnClose, so this way out does not run the close action.
  if (_view._buttonClose)
    _view._buttonClose->OnClick().AddListener(Handler::Bind(this, &DailyGoalPopupController::Close));
  if (_view._buttonWatchAds)
    _view._buttonWatchAds->OnClick().AddListener(
        Handler::Bind(this, &DailyGoalPopupController::OnClickWatchAds));
}

// Undoes OnAwake. Each handler is bound afresh for the removal, which works because a listener is
// matched by its object and method; a listener added in OnAwake needs its counterpart here.
void DailyGoalPopupController::OnDestroyed() {
  using Handler = Engyn::Action<>;
  if (_view._buttonGotIt)
    _view._buttonGotIt->OnClick().RemoveListener(
        Handler::Bind(this, &DailyGoalPopupController::OnClickButtonGotIt));
  if (_view._buttonLevel)
    _view._buttonLevel->OnClick().RemoveListener(
        Handler::Bind(this, &DailyGoalPopupController::OnClickButtonGotIt));
  if (_view._buttonClose)
    _view._buttonClose->OnClick().RemoveListener(Handler::Bind(this, &DailyGoalPopupController::Close));
  if (_view._buttonWatchAds)
    _view._buttonWatchAds->OnClick().RemoveListener(
        Handler::Bind(this, &DailyGoalPopupController::OnClickWatchAds));
  // The ad subscriptions call back into this object, so they are dropped before the base class
  // finishes the teardown.
  _videoStateChanged.Reset();
  UnregisterAdsCallbacks();
  UIViewController::OnDestroyed();
}

// Injects once, however often Init is called. The flag also opens Update, which does no countdown
// or delayed call before it is set.
void DailyGoalPopupController::InitDependencies() {
  if (_initialized) return;
  Lanternfold::Dependency::Services::Inject(*this);
  _initialized = true;
}

std::string DailyGoalPopupController::Localize(const char* key) const {
  return Lanternfold::Locale::LocalizeTextKey(key).Localize(_iLocalizationManager);
}

void DailyGoalPopupController::Init(std::shared_ptr<DailyGoalProgressModel> dailyGoalProgressModel,
                                    std::function<void()> onCloseAction, ProgressState progressState,
                                    bool isAutoOpen) {
  InitDependencies();
  _onCloseAction = std::move(onCloseAction);
  _dailyGoalProgressModel = std::move(dailyGoalProgressModel);
  // Set ahead of the ad subscription below, because the handler of that subscription decides by
  // the state whether the video button may show.
  _state = progressState;
  _isAutoOpen = isAutoOpen;
  SetText(_view._textTitle, Localize(DailyGoalPopupKeys::DAILY_GOAL_TITLE_TEXT));
  // Copies: the opener clears the model's record right after this.
  const auto& record = _dailyGoalProgressModel ? _dailyGoalProgressModel->LastSaveDailyGoal() : std::nullopt;
  // Without a saved record both pools are empty optionals: the rewards row then has no base or
  // bonus pool, and a paid video grants nothing.
  _baseRewards = record ? record->Rewards : std::nullopt;
  _bonusRewards = record ? record->BonusRewards : std::nullopt;

  // Hidden for each state at first; InitComplete, or a later ad state change, is what brings it
  // back.
  SetActive(_view._buttonWatchAds, false);
  // Dropping the former subscription first keeps a repeated Init from leaving the old one in place
  // when there is no ads manager now.
  _videoStateChanged.Reset();
  if (_videoAdsManager) {
    // Subscribed before the load is asked for, so that a state change raised during the load call
    // is not missed.
    _videoStateChanged = _videoAdsManager->OnVideoAdsStateUpdate.Subscribe(
        Engyn::Action<AdState, AdState>::Bind(this, &DailyGoalPopupController::OnRewardedVideoStateUpdated));
    _videoAdsManager->LoadRewardedVideo(AdsSource::DailyGoal);
  }
  switch (_state) {
    case ProgressState::UNLOCK:
      InitUnLock();
      break;
    case ProgressState::IN_PROGRESS:
      InitInprogress();
      break;
    case ProgressState::COMPLETE:
      InitComplete();
      break;
    case ProgressState::PREVIEW:
      InitPreview();
      break;
    default:
      break;
  }
  if (_trackingManager)
    DailyGoalEvents(_trackingManager->Context())
        .TrackDailyGoalOpen(
            isAutoOpen ? DailyGoalOpenType::Automatic : DailyGoalOpenType::UserOpen,
            _dailyGoalProgressModel ? _dailyGoalProgressModel->CurrentDailyGoal().get() : nullptr,
            TrackedFigures(*_trackingManager));
}

// The two texts take their parameters in different orders. For 3 of 10 the progress text gets 3,
// 10 and the word length, while the description gets 10 and the length. With no model the numbers
// are 0 and the length is empty.
void DailyGoalPopupController::SetGoalTexts(const char* progressSuffix, const char* descriptionSuffix) {
  const DailyGoalProgressModel* model = _dailyGoalProgressModel.get();
  const int32_t progress = model ? model->CurrentPlayerProgress() : 0;
  const int32_t target = model ? model->TotalProgress() : 0;
  const std::string length = model ? model->ExtraData_WordLength() : std::string();
  using Lanternfold::Locale::LocalizeTextKey;
  SetText(_view._textProgress, LocalizeTextKey(DailyGoalTexts::Key(model, progressSuffix))
                                   .AddParamValue(progress)
                                   .AddParamValue(target)
                                   .AddParamValue(length)
                                   .Localize(_iLocalizationManager));
  SetText(_view._textDescription, LocalizeTextKey(DailyGoalTexts::Key(model, descriptionSuffix))
                                      .AddParamValue(target)
                                      .AddParamValue(length)
                                      .Localize(_iLocalizationManager));
}

void DailyGoalPopupController::SetBar(float fraction) {
  if (!_view._rectProgress) return;
  _view._rectProgress->SetAnchoredPosition(
      {DailyGoalTexts::BarX(_view._rectProgress->GetRect().width, fraction), 0.f});
}

// Grey shows the canvas group fully and puts the grayscale material on the image; otherwise the
// group is made transparent and an empty reference takes the material off again.
void DailyGoalPopupController::SetBox(bool grey) {
  if (_view._imageBoxCanvasGroup) _view._imageBoxCanvasGroup->SetAlpha(grey ? 1.f : 0.f);
  if (_view._imageBox)
    _view._imageBox->SetMaterial(grey ? _view._grayscaleMaterial : Engyn::Ref<Engyn::Material>());
}

// Builds on the layout of a goal in progress and then swaps the buttons. The swap has to come
// last, since InitInprogress hides the first button and shows the level one.
void DailyGoalPopupController::InitUnLock() {
  InitInprogress();
  SetActive(_view._buttonGotIt, true);
  SetActive(_view._buttonLevel, false);
}

void DailyGoalPopupController::InitInprogress() {
  SetGoalTexts(DailyGoalTexts::kProgressText, DailyGoalTexts::kDescription);
  SetActive(_view._textDescription, true);
  SetActive(_view._textPreviewDescription, false);
  const DailyGoalProgressModel* model = _dailyGoalProgressModel.get();
  SetBar(model ? DailyGoalTexts::Fraction(model->CurrentPlayerProgress(), model->TotalProgress()) : 0.f);
  SetActive(_view._goProgress, true);
  SetText(_view._textGotIt, Localize("wrenna_event_button_got_it"));
  SetActive(_view._buttonGotIt, false);
  // Falls back to 0 when no player model was injected; the button is shown all the same.
  const int32_t level = _playerModel ? _playerModel->HighestLevelNotCompleted() : 0;
  SetText(_view._textLevel, Lanternfold::Locale::LocalizeTextKey("btn_text_level")
                                .AddParamValue(level)
                                .Localize(_iLocalizationManager));
  SetActive(_view._buttonLevel, true);
  SetText(_view._textEndsIn, Localize(DailyGoalPopupKeys::DAILY_GOAL_END_IN));
  SetActive(_view._goCountDown, true);
  SetActive(_view._buttonClose, true);
  SetBox(false);
}

void DailyGoalPopupController::InitComplete() {
  SetGoalTexts(DailyGoalTexts::kProgressTextComplete, DailyGoalTexts::kDescriptionComplete);
  SetActive(_view._textDescription, true);
  SetActive(_view._textPreviewDescription, false);
  // Drawn full whatever the model's counts say, so the bar is right even without a model.
  SetBar(1.f);
  SetActive(_view._goProgress, true);
  SetText(_view._textGotIt, Localize("achievements_claim"));
  SetActive(_view._buttonGotIt, true);
  SetActive(_view._buttonLevel, false);
  SetActive(_view._goCountDown, false);
  // With the close button and the level button gone, the claim and the video are the ways left to
  // leave this state.
  SetActive(_view._buttonClose, false);
  SetBox(false);
  // The label promises a doubling only when both pools exist and are equal: 50 coins with a bonus
  // of 50 coins reads as double, a bonus of 80 reads as bonus. A missing pool on either side also
  // gives the bonus text.
  const bool same = _baseRewards && _bonusRewards && *_baseRewards == *_bonusRewards;
  SetText(_view._buttonWatchAdsText, Localize(same ? DailyGoalPopupKeys::DAILY_GOAL_DOUBLE_TEXT
                                                   : DailyGoalPopupKeys::DAILY_GOAL_BONUS_TEXT));
  SetActive(_view._buttonWatchAds, ShouldShowEnableWatchAdsBtn());
}

void DailyGoalPopupController::InitPreview() {
  SetActive(_view._textDescription, false);
  SetActive(_view._textPreviewDescription, true);
  SetText(_view._textPreviewDescription, Localize(DailyGoalPopupKeys::DAILY_GOAL_PREVIEW_DESCRIPTION));
  SetText(_view._textNextGoal, Localize(DailyGoalPopupKeys::DAILY_GOAL_NEXT_GOAL));
  SetActive(_view._goProgress, false);
  SetText(_view._textGotIt, Localize("wrenna_event_button_got_it"));
  SetActive(_view._buttonGotIt, true);
  SetActive(_view._buttonLevel, false);
  SetActive(_view._buttonClose, true);
  SetBox(true);
}

// A preview starts no animation, so no delayed call is scheduled for it. The other three states
// begin with the drop down, and TriggerAnim goes on from there.
void DailyGoalPopupController::OnAppeared() {
  UIViewController::OnAppeared();
  DestroyOnHide = true;
  if (_state == ProgressState::UNLOCK || _state == ProgressState::IN_PROGRESS ||
      _state == ProgressState::COMPLETE)
    TriggerAnim(AnimState::DROPDOWN);
}

void DailyGoalPopupController::Update() {
  UIViewController::Update();
  if (!_initialized) return;
  // A delayed call may have closed the popup: this frame's countdown is skipped then.
  if (TickDelayedCalls()) return;
  // The timer starts at 0, so the first frame after Init fills in the countdown at once instead of
  // showing the template's text for a second. Afterwards it is reset to the full interval and the
  // overrun is dropped: at 0.1 left, a frame of 0.3 still leads to a wait of 1 second.
  _timeUpdate -= Engyn::Time::deltaTime();
  if (_timeUpdate > 0.f) return;
  _timeUpdate = DailyGoalPopupKeys::TIME_COUNTDOWN_INTERVAL;
  switch (_state) {
    case ProgressState::UNLOCK:
    case ProgressState::IN_PROGRESS:
      OnUpdateInProgress();
      SetActive(_view._goCountDown, true);
      break;
    case ProgressState::PREVIEW:
      OnUpdatePreview();
      SetActive(_view._goCountDown, true);
      break;
    case ProgressState::COMPLETE:
      SetActive(_view._goCountDown, false);
      OnUpdateComplete();
      break;
    default:
      break;
  }
}

void DailyGoalPopupController::OnUpdateInProgress() {
  SetActive(_view._goEndsInContainer, true);
  SetActive(_view._goNextGoalContainer, false);
  // The end time comes from the player's current goal and not from the model given to Init. When
  // there is none, the labels keep their last text.
  const auto model = _playerModel ? PlayerDailyGoalSection::Of(*_playerModel).DailyGoalProgress() : nullptr;
  if (!model) return;
  const std::string left =
      DailyGoalTexts::Countdown(model->GetEndTime() - DailyGoalProgressModel::NowLocal());
  SetText(_view._textCountDownEndIn, left);
  SetText(_view._textCountDownNextGoal, left);
}

void DailyGoalPopupController::OnUpdatePreview() {
  SetActive(_view._goEndsInContainer, false);
  SetActive(_view._goNextGoalContainer, true);
  if (!_dailyGoalManager) return;
  // Counts down to the start of the next goal, which the manager knows, because a preview has no
  // running goal whose end could be used.
  const std::string left = DailyGoalTexts::Countdown(_dailyGoalManager->GetNextDailyGoalStartTime() -
                                                     DailyGoalManager::NowLocal());
  // Both labels get the text, though only the container of one is visible; the same is done for a
  // goal in progress.
  SetText(_view._textCountDownEndIn, left);
  SetText(_view._textCountDownNextGoal, left);
}

void DailyGoalPopupController::OnUpdateComplete() {
  SetText(_view._textCountDownEndIn, "");
  SetText(_view._textCountDownNextGoal, "");
}

// Each slot holds one call, so scheduling again replaces what was pending and restarts its time.
void DailyGoalPopupController::Schedule(DelayedCall& slot, float seconds,
                                        void (DailyGoalPopupController::*call)()) {
  slot.Left = seconds;
  slot.Call = call;
}

// Runs at most one due call in a frame. The slots after it are not aged in that frame, which
// delays them by one frame's time at most per call; that is the price of leaving the loop as soon
// as a call has run.
bool DailyGoalPopupController::TickDelayedCalls() {
  const float dt = Engyn::Time::deltaTime();
  for (DelayedCall* slot : {&_dropDownEnd, &_idleLoop, &_completeEnd}) {
    if (!slot->Pending()) continue;
    slot->Left -= dt;
    if (slot->Left > 0.f) continue;
    // Cancelled before the call and not after it, because the call may fill the same slot again:
    // LoopIdleAnim schedules the next idle round in _idleLoop, and a later cancel would wipe it
    // out and stop the loop.
    Cancel(*slot);
    // The call may close and destroy the popup: nothing of it is touched afterwards.
    (this->*(slot->Call))();
    return true;
  }
  return false;
}

// Plays a group and schedules what follows it. The drop down leads after 1.65 seconds to
// OnDropDownAnimEnd, which may start the idle group; idle starts itself anew every 3.9 seconds,
// and the completion group closes the popup after 4 seconds. The delays are fixed here and are not
// read from the timeline, so a change to an animation's length needs a change here too.
void DailyGoalPopupController::TriggerAnim(AnimState animState) {
  const char* group = nullptr;
  float delay = 0.f;
  DelayedCall* slot = nullptr;
  void (DailyGoalPopupController::*call)() = nullptr;
  switch (animState) {
    case AnimState::DROPDOWN:
      group = "DropDown", delay = 1.65f, slot = &_dropDownEnd,
      call = &DailyGoalPopupController::OnDropDownAnimEnd;
      break;
    case AnimState::IDLE:
      group = "Idle", delay = 3.9f, slot = &_idleLoop, call = &DailyGoalPopupController::LoopIdleAnim;
      break;
    case AnimState::COMPLETE:
      // Both earlier calls must go, or one coming due within the next 4 seconds would play the
      // idle group over the completion.
      Cancel(_dropDownEnd);
      Cancel(_idleLoop);
      group = "Complete", delay = 4.f, slot = &_completeEnd,
      call = &DailyGoalPopupController::OnCompleteAnimEnd;
      break;
    default:
      return;
  }
  // Recorded even when there is no timeline to play it.
  _lastGroup = group;
  if (_view._vfxTimeline) {
    PlayableDirectorExtensions::End(*_view._vfxTimeline);
    PlayableDirectorExtensions::PlayGroup(*_view._vfxTimeline, group);
  }
  // Outside the timeline check on purpose of control flow: without a timeline the completion still
  // ends in OnClose and the popup does not stay open.
  Schedule(*slot, delay, call);
}

void DailyGoalPopupController::OnDropDownAnimEnd() {
  // A goal in progress rests after the drop down; an unlocked or completed one goes on into the
  // idle loop.
  if (_state != ProgressState::IN_PROGRESS) TriggerAnim(AnimState::IDLE);
}

void DailyGoalPopupController::LoopIdleAnim() {
  TriggerAnim(AnimState::IDLE);
}

void DailyGoalPopupController::OnCompleteAnimEnd() {
  OnClose();
}

// Registered by name in Methods. What it shows depends on how the popup was completed: a plain
// claim gives the base pool alone, a paid video the base and the bonus. The widget receives fresh
// copies, so it shares no pool with this popup.
void DailyGoalPopupController::OnAppearRewards() {
  SetActive(_view._rewardsContainer, true);
  if (!_view._rewardsWidget) return;
  const auto base = _baseRewards ? std::make_shared<ResourcePool>(*_baseRewards) : nullptr;
  const auto bonus =
      shouldShowBonusReward && _bonusRewards ? std::make_shared<ResourcePool>(*_bonusRewards) : nullptr;
  _view._rewardsWidget->Init(base, 1, false, bonus);
}

void DailyGoalPopupController::FadeOutClaimButton() {
  for (const Engyn::Ref<Engyn::Button>& button : {_view._buttonGotIt, _view._buttonWatchAds}) {
    if (!button) continue;
    Engyn::Ref<Engyn::CanvasGroup> group = button->GetSceneObject().GetComponent<Engyn::CanvasGroup>();
    // Without a canvas group there is nothing to fade, so the button is switched off at once.
    if (!group) {
      button->GetSceneObject().SetActive(false);
      continue;
    }
    // The fade may outlive the button when the popup is destroyed meanwhile; the weak reference
    // lets the callback find that out and do nothing.
    Engyn::WeakRef<Engyn::Button> weak(button);
    Engyn::tween::Fade(*group, 0.f, 0.2f)->OnComplete([weak] {
      if (auto b = weak.Lock()) b->GetSceneObject().SetActive(false);
    });
  }
}

void DailyGoalPopupController::OnClickButtonGotIt() {
  // In the other states the press only dismisses the popup; no reward or tracking is involved.
  if (_state != ProgressState::COMPLETE) {
    OnClose();
    return;
  }
  // The claim: the base reward was given when the goal was completed.
  if (_view._buttonGotIt) _view._buttonGotIt->SetInteractable(false);
  // Both buttons are locked before the animation starts, so that neither can be pressed during the
  // fade and the 4 seconds until the popup closes.
  if (_view._buttonWatchAds) _view._buttonWatchAds->SetInteractable(false);
  shouldShowBonusReward = false;
  TriggerAnim(AnimState::COMPLETE);
  FadeOutClaimButton();
  // Reported with the base rewards and a null bonus, which tells this event from the one
  // GiveReward sends.
  if (_trackingManager)
    DailyGoalEvents(_trackingManager->Context())
        .TrackDailyGoalProgress(
            _dailyGoalProgressModel ? _dailyGoalProgressModel->CurrentDailyGoal().get() : nullptr,
            TrackedFigures(*_trackingManager), true, _baseRewards ? &*_baseRewards : nullptr, nullptr);
}

// Each condition has to hold: player and ads manager present, goal complete, the feature offered
// for this source, session not offline, double reward enabled in the goal data, and a video
// available now. A missing session watcher does not block the button, whereas missing goal data
// does.
bool DailyGoalPopupController::ShouldShowEnableWatchAdsBtn() const {
  if (!_playerModel || !_videoAdsManager || _state != ProgressState::COMPLETE) return false;
  if (!_videoAdsManager->ShouldShowRewardedFeature(AdsSource::DailyGoal)) return false;
  if (_sessionWatcher && _sessionWatcher->Session() == Lanternfold::Connectivity::SessionMode::Offline)
    return false;
  const auto table = _dailyGoalManager ? _dailyGoalManager->DailyGoalData() : nullptr;
  if (!table || !table->EnabledDoubleReward) return false;
  return _videoAdsManager->RewardedAdState(AdsSource::DailyGoal) == AdState::AVAILABLE;
}

// The states passed in are ignored; the full set of conditions is asked again, so a video that
// becomes available after Init can still bring the button up, and one that is lost hides it.
void DailyGoalPopupController::OnRewardedVideoStateUpdated(AdState, AdState) {
  // A pending video or a claim keeps the button as it is.
  if (_videoPending || shouldShowBonusReward || _completeEnd.Pending()) return;
  SetActive(_view._buttonWatchAds, ShouldShowEnableWatchAdsBtn());
}

void DailyGoalPopupController::OnClickWatchAds() {
  // A second press while a video is pending, or one after the completion has begun, has no effect.
  if (!_videoAdsManager || _videoPending || _completeEnd.Pending()) return;
  UnregisterAdsCallbacks();
  _rewardGiven = _videoAdsManager->OnRewardGiven.Subscribe(
      Engyn::Action<>::Bind(this, &DailyGoalPopupController::GiveReward));
  _rewardFailed = _videoAdsManager->OnRewardFail.Subscribe(
      Engyn::Action<>::Bind(this, &DailyGoalPopupController::RewardFailed));
  // Set, like the two subscriptions, before the video is played: GiveReward and RewardFailed
  // ignore an event that comes while this is false, even one raised inside the play call.
  _videoPending = true;
  if (_view._buttonWatchAds) _view._buttonWatchAds->SetInteractable(false);
  SoundPlayer::Play("btn_close");
  _videoAdsManager->PlayRewardedVideo(AdsSource::DailyGoal);
}

void DailyGoalPopupController::GiveReward() {
  // The flag is cleared on the first result, so a repeated event cannot grant the bonus twice.
  if (!_videoPending) return;
  _videoPending = false;
  UnregisterAdsCallbacks();
  if (_playerModel && _bonusRewards) {
    ResourcePool granted;
    // The weight entry sits in the same pool as the resources but is not one of them, so it is
    // left out of the grant. The tracking event below still gets the whole pool.
    for (const auto& [name, value] : *_bonusRewards)
      if (name != DailyGoalProgressModel::_kWeight) granted.Add(name, value);
    QPResourcesUtils::GiveReward(*_playerModel, granted, DailyGoalPopupKeys::_kRewardSource, "",
                                 EconomyTracking::FromRoot());
  }
  // Sent once the video has paid, not at the press.
  if (_trackingManager)
    DailyGoalEvents(_trackingManager->Context())
        .TrackDailyGoalProgress(
            _dailyGoalProgressModel ? _dailyGoalProgressModel->CurrentDailyGoal().get() : nullptr,
            TrackedFigures(*_trackingManager), true, _baseRewards ? &*_baseRewards : nullptr,
            _bonusRewards ? &*_bonusRewards : nullptr);
  if (_videoAdsManager) _videoAdsManager->LoadRewardedVideo(AdsSource::DailyGoal);
  // Has to be true before the completion animation shows the rewards, since OnAppearRewards reads
  // it to decide on the bonus.
  shouldShowBonusReward = true;
  if (_view._buttonGotIt) _view._buttonGotIt->SetInteractable(false);
  TriggerAnim(AnimState::COMPLETE);
  FadeOutClaimButton();
}

// Puts the popup back to where the video can be tried again; the claim stays open as well, as no
// completion is started.
void DailyGoalPopupController::RewardFailed() {
  if (!_videoPending) return;
  _videoPending = false;
  UnregisterAdsCallbacks();
  if (_videoAdsManager) _videoAdsManager->LoadRewardedVideo(AdsSource::DailyGoal);
  // Made pressable again even if the next line hides it, so that it works when a newly loaded
  // video brings it back.
  if (_view._buttonWatchAds) _view._buttonWatchAds->SetInteractable(true);
  SetActive(_view._buttonWatchAds, ShouldShowEnableWatchAdsBtn());
}

void DailyGoalPopupController::UnregisterAdsCallbacks() {
  _rewardGiven.Reset();
  _rewardFailed.Reset();
}

// Clears the effect references after destroying their objects, so a second call finds nothing to
// destroy.
void DailyGoalPopupController::Close() {
  if (_view._boxGlowVFX) Engyn::Destroy(_view._boxGlowVFX.Get());
  if (_view._boxParticlesVFX) Engyn::Destroy(_view._boxParticlesVFX.Get());
  _view._boxGlowVFX = {};
  _view._boxParticlesVFX = {};
  // Its openers wait for it to be gone, also when it is closed while it still appears.
  DestroyOnHide = true;
  const ViewState view = UIViewController::State();
  // A view that has not finished appearing is hidden at once; the base class's normal close is
  // used for the other view states.
  if (view == ViewState::Initial || view == ViewState::Appearing) {
    HideImmediate(true);
    return;
  }
  UIViewController::Close();
}

void DailyGoalPopupController::OnClose() {
  // The action is called while the popup is still there, and closing follows it.
  if (_onCloseAction) _onCloseAction();
  Close();
}

// Asks for Init ahead of the push, because OnAppeared picks the first animation by the state that
// Init stores.
Engyn::Ref<DailyGoalPopupController> DailyGoalPopupController::Push(
    Lanternfold::GUIControl::UIStackController& stack, const Engyn::Ref<Engyn::SceneObject>& popupTemplate,
    std::shared_ptr<DailyGoalProgressModel> progress, std::function<void()> onCloseAction,
    ProgressState state, bool isAutoOpen) {
  return DailyGoalPopupPush::PushCopy<DailyGoalPopupController>(
      stack, popupTemplate,
      [&](DailyGoalPopupController& p) { p.Init(progress, onCloseAction, state, isAutoOpen); },
      DailyGoalPopupPush::InitOrder::BeforePush);
}
