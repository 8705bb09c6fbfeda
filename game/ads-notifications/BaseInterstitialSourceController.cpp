/*
 * Decides whether one source may show an interstitial, by either of two routes: enough finished
 * levels, or a cooldown that has run out. The level count and the frequency index follow this
 * source's own callbacks, while the cooldown restarts on the manager's state event and so is also
 * moved by other sources' adverts.
 */
#include "game/ads-notifications/BaseInterstitialSourceController.hpp"

#include "game/ads-notifications/IGameVideoAdsManager.hpp"
#include "game/ads-notifications/IVideoAdsDataProvider.hpp"
#include "game/model/DateUtils.hpp"

BaseInterstitialSourceController::BaseInterstitialSourceController(
    AdsSource source, std::shared_ptr<IVideoAdsDataProvider> videoAdsDataProvider,
    std::shared_ptr<IGameVideoAdsManager> gameVideoAdsManager)
    : _gameVideoAdsManager(std::move(gameVideoAdsManager)),
      _source(source),
      _videoAdsDataProvider(std::move(videoAdsDataProvider)) {
  // The handler captures this, so the subscription is kept as a member and must not outlive the
  // controller.
  if (_gameVideoAdsManager)
    _stateSubscription = _gameVideoAdsManager->OnInterstitialAdsStateUpdate().Subscribe(
        [this](AdState oldState, AdState newState) { VideoAdsStateUpdated(oldState, newState); });
  UpdateAdCooldown();
}

void BaseInterstitialSourceController::UpdateAdCooldown() {
  const int64_t cooldown =
      _videoAdsDataProvider ? _videoAdsDataProvider->GetIterstitialVideosMinimumCooldownByLevelTier(_source)
                            : 0;
  // A cooldown of 0 turns the time route off; it does not mean ready at once. The old timestamp
  // may stay, since CooldownFinished also tests the flag.
  _cooldownIsActive = cooldown != 0;
  if (_cooldownIsActive) _nextInterstitialTs = DateUtils::NowLocalTimestamp() + cooldown;
}

bool BaseInterstitialSourceController::CooldownFinished() const {
  return DateUtils::NowLocalTimestamp() >= _nextInterstitialTs && _cooldownIsActive;
}

bool BaseInterstitialSourceController::CanShowAd(bool tryNextLevel) {
  const int32_t interval = _videoAdsDataProvider ? _videoAdsDataProvider->GetInterstitialShowInterval(
                                                       _sourceFrequencyIndex, _source)
                                                 : 0;
  // tryNextLevel asks as if one more level were finished: with a count of 2 and an interval of 3,
  // true passes and false falls through to the cooldown.
  if (_sourceCount + (tryNextLevel ? 1 : 0) >= interval) return true;
  return CooldownFinished();
}

void BaseInterstitialSourceController::Restart() {
  _sourceCount = 0;
  _sourceFrequencyIndex = 0;
  UpdateAdCooldown();
}

// The cooldown runs from the end of the last interstitial, whichever source played it.
void BaseInterstitialSourceController::VideoAdsStateUpdated(AdState oldState, AdState newState) {
  if (oldState == AdState::SHOWING && newState == AdState::IDLE) UpdateAdCooldown();
}
