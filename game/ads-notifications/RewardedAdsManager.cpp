/*
 * Runs each rewarded video from request to outcome and applies a limit rule per source.
 * OnGameLoaded fetches the services, builds the rules over the player's counters and subscribes to
 * the ads manager; the queries and plays depend on that having run. A play moves _rewardState from
 * IDLE to SHOWING, and the reward and the close may then arrive in either order. GiveReward or a
 * failure ends the play, returns the state to IDLE and raises the event that callers wait for.
 */
#include "game/ads-notifications/RewardedAdsManager.hpp"

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "game/ads-notifications/BoardButtonRewardedSourceController.hpp"
#include "game/ads-notifications/CounterBasedRewardedSourceController.hpp"
#include "game/ads-notifications/InfiniteRewardedSourceController.hpp"
#include "game/ads-notifications/PlayerVideoAdsData.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/store/SpinningWheelModel.hpp"

using Lanternfold::AppEvents::AppEventsHook;
using Lanternfold::AppEvents::IAppEvents;
using Lanternfold::Base::Log;

void RewardedAdsManager::SetAppEvents(std::shared_ptr<IAppEvents> appEvents) {
  // The old hooks are dropped before the new source is stored, so a null argument simply leaves
  // the manager unhooked.
  _loadedHook.Reset();
  _restartHook.Reset();
  _appEvents = std::move(appEvents);
  if (!_appEvents) return;
  // The callbacks capture this, so they are registered with the guard of _life.
  _loadedHook = AppEventsHook(_appEvents, &IAppEvents::GameWasLoaded, kGameLoadedPriority, _life.Guard(),
                              [this] { OnGameLoaded(); });
  _restartHook = AppEventsHook(_appEvents, &IAppEvents::GameWillRestart, kGameWillRestartPriority,
                               _life.Guard(), [this] { OnGameWillRestart(); });
}

std::shared_ptr<IVideoAdsDataProvider> RewardedAdsManager::DataProvider() const {
  return _inUse.GameVideoAdsManager ? _inUse.GameVideoAdsManager->VideoAdsDataProvider() : nullptr;
}

RewardedAdsManager::Controllers RewardedAdsManager::BuildControllers() {
  std::shared_ptr<PlayerVideoAdsData> data =
      _inUse.PlayerVideoAdsData ? _inUse.PlayerVideoAdsData->PlayerVideoAdsData() : nullptr;
  // Without the player's save the counts last until the next load.
  if (!data) data = std::make_shared<PlayerVideoAdsData>("", 0);
  const auto& wheel = _inUse.Game ? _inUse.Game->SpinningWheelModel() : nullptr;
  // Read once per load: the wheel's limit is passed as a number, while the other counted sources
  // pass a config key.
  const int32_t wheelMax = wheel ? wheel->DailyRewardAdsFreeMaxSpins() : 0;
  // Both board-button sources get their own controller over the same data object, so they share
  // its day and its counts.
  auto boardRule = [&] {
    return std::make_shared<BoardButtonRewardedSourceController>(data, _inUse.GameVideoAdsManager,
                                                                 _inUse.Player);
  };
  auto infinite = [] { return std::make_shared<InfiniteRewardedSourceController>(); };
  return {
      {AdsSource::DailyPuzzle,
       std::make_shared<CounterBasedRewardedSourceController>("daily_puzzle_rewarded_ads_amount",
                                                              data->AdsRewardedDailyPuzzleCounter, data)},
      {AdsSource::BoardButton, boardRule()},
      {AdsSource::StorePopup, boardRule()},
      {AdsSource::MultiplayerChest,
       std::make_shared<CounterBasedRewardedSourceController>("multiplayer_chest_ads_amount",
                                                              data->AdsRewardedMultiplayerCounter, data)},
      {AdsSource::DailyReward, std::make_shared<CounterBasedRewardedSourceController>(
                                   wheelMax, data->AdsRewardedSpinningWheelCounter, data)},
      {AdsSource::RemoveAdsTemporarily, infinite()},
      {AdsSource::PayOrVideoPopup, infinite()},
      {AdsSource::TriviaRetry, std::make_shared<CounterBasedRewardedSourceController>(
                                   "trivia_daily_retry_amount", data->AdsRewardedTriviaRetryCounter, data)},
      {AdsSource::DailyGoal, infinite()},
  };
}

void RewardedAdsManager::OnGameLoaded() {
  // Looked up here: the container made this manager before the game and the ads layer existed.
  Lanternfold::Dependency::Services::Inject(_inUse);
  // The whole list is replaced, because the previous controllers hold the counters of the data
  // they were built with.
  _rewardedSourceControllers = BuildControllers();
  // Null when there is no game; the controllers are still given it in Init.
  const ConfigModel* config = _inUse.Game ? _inUse.Game->Config().get() : nullptr;
  for (const auto& [source, controller] : _rewardedSourceControllers) controller->Init(config);
  if (const auto& ads = _inUse.GameVideoAdsManager) {
    _rewardedSubscription = ads->OnRewardedVideoRewardCompleted().Subscribe([this] { OnVideoAdRewarded(); });
    _stateSubscription = ads->OnRewardedAdsStateUpdate().Subscribe(
        [this](AdState oldState, AdState newState) { DoOnVideoAdsStateUpdate(oldState, newState); });
  }
  // A wait left from before the load is cancelled and the state cleared without raising an
  // outcome.
  StopWaiting();
  _rewardState = RewardState::IDLE;
}

void RewardedAdsManager::OnGameWillRestart() {
  // Signals from the ads manager are ignored from here until the next OnGameLoaded subscribes
  // again; the app-event hooks stay in place.
  _rewardedSubscription.Reset();
  _stateSubscription.Reset();
}

std::shared_ptr<IRewardedSourceController> RewardedAdsManager::GetRewardedSourceController(
    AdsSource source) const {
  for (const auto& [key, controller] : _rewardedSourceControllers)
    if (key == source) return controller;
  return nullptr;
}

bool RewardedAdsManager::CanPlayRewardedVideo(AdsSource source) {
  const auto provider = DataProvider();
  if (!provider || !provider->RewardedVideosEnabled()) return false;
  const auto controller = GetRewardedSourceController(source);
  return controller && !controller->MaxLimitReached();
}

bool RewardedAdsManager::ShouldShowRewardedFeature(AdsSource source) {
  const auto provider = DataProvider();
  const auto controller = GetRewardedSourceController(source);
  // Each term is asked, so the day check runs whatever the switch says.
  const bool buttonEnabled = provider && provider->RewardedVideoUiButtonEnabled();
  const bool featureAvailable = controller && controller->FeatureAvailable();
  const bool canPlay = CanPlayRewardedVideo(source);
  return buttonEnabled && featureAvailable && canPlay;
}

AdState RewardedAdsManager::RewardedAdState(AdsSource source) {
  const auto controller = GetRewardedSourceController(source);
  if (controller && controller->MaxLimitReached()) return AdState::UNINITIALIZED;
  return _inUse.GameVideoAdsManager ? _inUse.GameVideoAdsManager->RewardedAdsState() : AdState::UNINITIALIZED;
}

int32_t RewardedAdsManager::GetRemainingAds(AdsSource source) {
  const auto controller = GetRewardedSourceController(source);
  return controller ? controller->AdsAvailable() : 0;
}

void RewardedAdsManager::LoadRewardedVideo(AdsSource source) {
  ++LoadRequests;
  const auto& ads = _inUse.GameVideoAdsManager;
  // Loading starts only from IDLE, so a video that is loading, ready or on screen is not requested
  // again.
  if (ads && ads->RewardedAdsState() == AdState::IDLE && CanPlayRewardedVideo(source))
    ads->LoadRewardedVideo(source);
}

void RewardedAdsManager::PlayRewardedVideo(AdsSource source) {
  ++PlayRequests;
  const auto& ads = _inUse.GameVideoAdsManager;
  // This failure leaves _rewardState alone, so a play already on screen can still reach its own
  // outcome.
  if (!ads || ads->RewardedAdsState() != AdState::AVAILABLE) {
    OnRewardFail.Raise();
    return;
  }
  if (_rewardState == RewardState::IDLE) {
    // State and source are set before the call, so a signal raised while it runs already finds the
    // play registered.
    _rewardState = RewardState::SHOWING;
    _adsSource = source;
    ads->PlayRewardedVideo(source);
    return;
  }
  // A play still unresolved: this one fails, and the earlier one's outcome is no longer awaited.
  StopWaiting();
  _rewardState = RewardState::IDLE;
  OnRewardFail.Raise();
}

void RewardedAdsManager::Fail() {
  StopWaiting();
  _rewardState = RewardState::IDLE;
  OnRewardFail.Raise();
}

void RewardedAdsManager::OnVideoAdRewarded() {
  switch (_rewardState) {
    // The video closed first and the reward came within the wait, so the play succeeds now.
    case RewardState::WAITING_FOR_REWARD:
      GiveReward();
      return;
    case RewardState::SHOWING:
      // The reward came while the video was still open; it is held back until the close, when
      // DoOnVideoAdsStateUpdate gives it.
      _rewardState = RewardState::REWARDED;
      return;
    default:
      // Too late, or for no play: keeping it would fail the next play of any feature.
      Log::e(kIgnoredRewardLog);
      return;
  }
}

void RewardedAdsManager::DoOnVideoAdsStateUpdate(AdState oldState, AdState newState) {
  // Listeners hear of the change before the play's outcome is raised.
  OnVideoAdsStateUpdate.Raise(oldState, newState);
  // Leaving SHOWING is what counts as the close; other changes, such as a load finishing, do not
  // touch the play.
  if (oldState != AdState::SHOWING) return;
  if (_rewardState == RewardState::REWARDED) {
    GiveReward();
  } else if (_rewardState == RewardState::SHOWING) {
    _rewardState = RewardState::WAITING_FOR_REWARD;
    if (!_coroutineRunner) {
      // Nothing can wait for a late reward: the play fails now.
      Fail();
      return;
    }
    // The routine uses this object's members after its pause, so it is wrapped with the guard of
    // _life.
    _failCoroutine = _coroutineRunner->StartCoroutine(WhileAlive(_life.Guard(), WaitForReward()));
  }
}

Engyn::Routine RewardedAdsManager::WaitForReward() {
  // A reward 3 seconds after the close is still given, as GiveReward stops this routine; after 5
  // seconds the play fails and a later reward is only logged.
  co_yield Engyn::WaitForSeconds{kRewardWaitSeconds};
  _failCoroutine = nullptr;
  // Back to IDLE before the event, so a handler may start another play at once.
  _rewardState = RewardState::IDLE;
  OnRewardFail.Raise();
}

void RewardedAdsManager::StopWaiting() {
  if (!_failCoroutine) return;
  if (_coroutineRunner) _coroutineRunner->StopCoroutine(_failCoroutine);
  _failCoroutine = nullptr;
}

void RewardedAdsManager::GiveReward() {
  StopWaiting();
  if (const auto controller = GetRewardedSourceController(_adsSource))
    controller->UpdateRewardedVideoConfig();
  _rewardState = RewardState::IDLE;
  // Cleared before the event is raised: a handler may start the next play, and clearing afterwards
  // would wipe that play's source.
  _adsSource = AdsSource::Unknown;
  OnRewardGiven.Raise();
}
