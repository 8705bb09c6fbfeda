/*
 * Offers an ad-free period in return for a rewarded video or a survey. Awake subscribes to the
 * state of both sources and requests the first video; later state changes tell the view to refresh
 * its buttons. ShowAd and ShowSurvey each listen for a reward just before they open their source,
 * and the reward handler ends that listening, then raises GiveRewardSuccess with a pool of
 * seconds. Crediting the pool is left to whoever listens to that event.
 */
#include "game/ads-notifications/ui/RemoveAdsTemporarilyController.hpp"

#include <algorithm>

#include "framework/dependency/Services.hpp"
#include "game/ads-notifications/IAdsReminderConfigProvider.hpp"
#include "game/model/QPResourcesUtils.hpp"

using Lanternfold::Dependency::Services;

namespace {

// Loading, state query and playing have to name the same source, so they all take it from here.
constexpr AdsSource kSource = AdsSource::RemoveAdsTemporarily;

// The amount under TIMED_NO_ADS is a length of time: 3600 means one hour.
ResourcePool TimedNoAds(int64_t seconds) {
  ResourcePool pool;
  pool.Set(QPResourcesUtils::ResourceTypeToName(QPResourcesUtils::ResourceType::TIMED_NO_ADS), seconds);
  return pool;
}

}  // namespace

void RemoveAdsTemporarilyController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<RemoveAdsTemporarilyController>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  d.Field(&RemoveAdsTemporarilyController::_rewardedAdsManager, OptionalDependency());
  d.Field(&RemoveAdsTemporarilyController::_gameAdsManager, OptionalDependency());
  d.Field(&RemoveAdsTemporarilyController::_configProvider, OptionalDependency());
}

void RemoveAdsTemporarilyController::Awake() {
  Services::Inject(*this);
  if (_rewardedAdsManager) {
    // Subscribed before the load below, so a state change that the load causes at once still
    // reaches the buttons.
    _rewardedStateSubscription =
        _rewardedAdsManager->OnVideoAdsStateUpdate.Subscribe([this](AdState oldState, AdState newState) {
          RewardedVideoAndSurveyStatusUpdate(oldState, newState);
        });
    _rewardedAdsManager->LoadRewardedVideo(kSource);
  }
  if (_gameAdsManager)
    _surveyStateSubscription =
        _gameAdsManager->OnSurveyWallStateUpdate().Subscribe([this](AdState oldState, AdState newState) {
          RewardedVideoAndSurveyStatusUpdate(oldState, newState);
        });
}

// The handlers capture this object, so all five subscriptions end here, before it is gone.
void RemoveAdsTemporarilyController::OnDestroy() {
  StopListeningForReward();
  _surveySubscription.Reset();
  _surveyStateSubscription.Reset();
  _rewardedStateSubscription.Reset();
}

AdState RemoveAdsTemporarilyController::RewardedAdsState() const {
  // A missing manager reads as UNINITIALIZED. That is why ShowAd and ShowSurvey can use their
  // manager without a null check once the state is AVAILABLE.
  return _rewardedAdsManager ? _rewardedAdsManager->RewardedAdState(kSource) : AdState::UNINITIALIZED;
}

AdState RemoveAdsTemporarilyController::SurveyWallState() const {
  return _gameAdsManager ? _gameAdsManager->SurveyWallState() : AdState::UNINITIALIZED;
}

// Listening before the play: a play that fails at once is heard here, and no handler is left
// waiting for the outcome of another feature's video.
void RemoveAdsTemporarilyController::ShowAd() {
  if (RewardedAdsState() != AdState::AVAILABLE) {
    // The press came from a button that is out of date, so the view is told to refresh it.
    UpdateButtonStatus.Raise();
    return;
  }
  _rewardGivenSubscription =
      _rewardedAdsManager->OnRewardGiven.Subscribe([this] { GiveRewardFromRewardedAd(); });
  _rewardFailSubscription = _rewardedAdsManager->OnRewardFail.Subscribe([this] { OnVideoAdRewardFail(); });
  _rewardedAdsManager->PlayRewardedVideo(kSource);
}

void RemoveAdsTemporarilyController::ShowSurvey() {
  if (SurveyWallState() != AdState::AVAILABLE) {
    UpdateButtonStatus.Raise();
    return;
  }
  _surveySubscription =
      _gameAdsManager->SurveyRewarded().Subscribe([this](int32_t amount) { GiveRewardFromSurvey(amount); });
  _gameAdsManager->ShowSurveyWall(kSource);
}

void RemoveAdsTemporarilyController::RewardedVideoAndSurveyStatusUpdate(AdState oldState, AdState newState) {
  // The buttons depend only on whether a source is AVAILABLE. UNINITIALIZED to AVAILABLE raises
  // the event, as does the way back; a step between two other states doesn't.
  if (oldState == AdState::AVAILABLE || newState == AdState::AVAILABLE) UpdateButtonStatus.Raise();
}

void RemoveAdsTemporarilyController::StopListeningForReward() {
  _rewardGivenSubscription.Reset();
  _rewardFailSubscription.Reset();
}

void RemoveAdsTemporarilyController::GiveRewardFromRewardedAd() {
  // Stops listening before the event goes out, so one play pays once and a listener may start the
  // next ad right away.
  StopListeningForReward();
  // Requests the next video now, so that it can be ready for another press.
  if (_rewardedAdsManager) _rewardedAdsManager->LoadRewardedVideo(kSource);
  const int64_t seconds = _configProvider ? _configProvider->TimeNoAdsForRewardedAd()
                                          : IAdsReminderConfigProvider::kDefaultTimeNoAdsForRewardedAd;
  GiveRewardSuccess.Raise(TimedNoAds(seconds), kRewardedOrigin);
}

// A failed video raises no event; it only ends the listening and loads a replacement.
void RemoveAdsTemporarilyController::OnVideoAdRewardFail() {
  StopListeningForReward();
  if (_rewardedAdsManager) _rewardedAdsManager->LoadRewardedVideo(kSource);
}

void RemoveAdsTemporarilyController::GiveRewardFromSurvey(int32_t amount) {
  // One reward per ShowSurvey: a later one needs a new call. An amount of 600 becomes 600 seconds,
  // while -5 becomes 0 and the event is still raised.
  _surveySubscription.Reset();
  // The wallet refuses a negative amount; the ads manager already logged such a reward.
  GiveRewardSuccess.Raise(TimedNoAds(std::max<int64_t>(amount, 0)), kSurveyOrigin);
}
