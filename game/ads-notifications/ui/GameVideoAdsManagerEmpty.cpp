/*
 * Plays out simulated adverts as coroutines that set a state, raise the matching event, wait a
 * random time and move on. A play call takes two routines: the first may open the overlay and
 * waits, the second enters SHOWING and ends in IDLE. The states are there for listeners and are
 * not checked here, so overlapping calls run side by side on one state per kind and one shared
 * overlay.
 */
#include "game/ads-notifications/ui/GameVideoAdsManagerEmpty.hpp"

#include "framework/dependency/Services.hpp"
#include "game/ads-notifications/VideoAdsModel.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/shell/ui/LoadingBlockerController.hpp"
#include "platform/engyn/scene/Yield.hpp"

std::shared_ptr<IVideoAdsDataProvider> GameVideoAdsManagerEmpty::VideoAdsDataProvider() const {
  // The game model's current configuration, looked up at each reading.
  auto config = Lanternfold::Dependency::Services::Find<ConfigModel>();  // replaced at each load
  // Null when no configuration model is found, which OpenLoadingWhenAsked takes as no overlay
  // wanted.
  return config ? config->VideoAdsData() : nullptr;
}

void GameVideoAdsManagerEmpty::Start(Engyn::Routine routine) {
  // The runner is shared and may hold a routine longer than this object lives; the guard ties the
  // routine, which uses members after its waits, to _life. Without a runner the request is dropped
  // and no state changes.
  if (_coroutineRunner) _coroutineRunner->StartCoroutine(WhileAlive(_life.Guard(), std::move(routine)));
}

void GameVideoAdsManagerEmpty::LoadRewardedVideo(AdsSource) {
  Start(RewardedLoadRoutine());
}

void GameVideoAdsManagerEmpty::PlayRewardedVideo(AdsSource) {
  Start(RewardedPlayRoutine());
}

void GameVideoAdsManagerEmpty::LoadInterstitialVideo(AdsSource) {
  Start(InterstitialLoadRoutine());
}

void GameVideoAdsManagerEmpty::PlayInterstitialVideo(AdsSource) {
  Start(InterstitialPlayRoutine());
}

void GameVideoAdsManagerEmpty::StopLoading() {
  if (!_loadingOverlay) return;
  _loadingOverlay->Finish();
  _loadingOverlay = {};
}

void GameVideoAdsManagerEmpty::OpenLoadingWhenAsked() {
  auto data = VideoAdsDataProvider();
  if (!data || !data->ShowVideoLoading()) return;
  // An overlay left by an overlapping play is finished first; overwriting the reference would
  // leave this class no way to close it.
  StopLoading();
  _loadingOverlay = LoadingBlockerController::StartLoading(kLoadingTimeOut);
}

Engyn::Routine GameVideoAdsManagerEmpty::RewardedLoadRoutine() {
  _rewardedAdsState = AdState::LOADING;
  _rewardedUpdate.Raise(AdState::IDLE, AdState::LOADING);
  co_yield Engyn::WaitForSeconds{_random.Range(kRewardedLoadMin, kRewardedLoadMax)};
  // Set before the event, so a listener that reads RewardedAdsState sees the new value.
  _rewardedAdsState = AdState::AVAILABLE;
  _rewardedUpdate.Raise(AdState::LOADING, AdState::AVAILABLE);
}

Engyn::Routine GameVideoAdsManagerEmpty::InterstitialLoadRoutine() {
  _interstitialAdState = AdState::LOADING;
  _interstitialUpdate.Raise(AdState::IDLE, AdState::LOADING);
  co_yield Engyn::WaitForSeconds{_random.Range(kInterstitialLoadMin, kInterstitialLoadMax)};
  _interstitialAdState = AdState::AVAILABLE;
  _interstitialUpdate.Raise(AdState::LOADING, AdState::AVAILABLE);
}

Engyn::Routine GameVideoAdsManagerEmpty::RewardedPlayRoutine() {
  OpenLoadingWhenAsked();
  co_yield Engyn::WaitForSeconds{_random.Range(kRewardedPlayMin, kRewardedPlayMax)};
  // Until this point the state is unchanged; SHOWING begins in the new routine.
  Start(RewardedShowRoutine());
}

Engyn::Routine GameVideoAdsManagerEmpty::RewardedShowRoutine() {
  _rewardedAdsState = AdState::SHOWING;
  _rewardedUpdate.Raise(AdState::AVAILABLE, AdState::SHOWING);
  co_yield Engyn::WaitForSeconds{_random.Range(kRewardedShowMin, kRewardedShowMax)};
  StopLoading();
  _rewardedAdsState = AdState::IDLE;
  _rewardedUpdate.Raise(AdState::SHOWING, AdState::IDLE);
  _rewardCompleted.Raise();
}

Engyn::Routine GameVideoAdsManagerEmpty::InterstitialPlayRoutine() {
  OpenLoadingWhenAsked();
  co_yield Engyn::WaitForSeconds{_random.Range(kInterstitialPlayMin, kInterstitialPlayMax)};
  Start(InterstitialShowRoutine());
}

Engyn::Routine GameVideoAdsManagerEmpty::InterstitialShowRoutine() {
  _interstitialAdState = AdState::SHOWING;
  _interstitialUpdate.Raise(AdState::AVAILABLE, AdState::SHOWING);
  co_yield Engyn::WaitForSeconds{_random.Range(kInterstitialShowMin, kInterstitialShowMax)};
  // The overlay stays up through the show. The longest waits add up to 2 + 7 = 9 seconds, below
  // the 10 given as the loading time-out.
  StopLoading();
  _interstitialAdState = AdState::IDLE;
  _interstitialUpdate.Raise(AdState::SHOWING, AdState::IDLE);
}
