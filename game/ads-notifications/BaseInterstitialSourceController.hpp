#pragma once
#include <cstdint>
#include <memory>

#include "game/ads-notifications/AdsSource.hpp"
#include "game/ads-notifications/IInterstitialSourceController.hpp"
#include "platform/engyn/core/Action.hpp"

class IGameVideoAdsManager;
class IVideoAdsDataProvider;

// Levels finished since the source's last interstitial against the interval of the player's
// tier, or, sooner, the tier's cooldown run out on the local clock since the last interstitial
// closed. Kept in memory only.
class BaseInterstitialSourceController : public IInterstitialSourceController {
 public:
  BaseInterstitialSourceController(AdsSource source,
                                   std::shared_ptr<IVideoAdsDataProvider> videoAdsDataProvider,
                                   std::shared_ptr<IGameVideoAdsManager> gameVideoAdsManager);

  bool CanShowAd(bool tryNextLevel) override;
  void OnLevelFinished() override { ++_sourceCount; }
  void OnAdStartPlaying() override {
    _sourceCount = 0;
    ++_sourceFrequencyIndex;
  }
  void Restart() override;

  bool CooldownFinished() const;
  void UpdateAdCooldown();
  int32_t SourceCount() const { return _sourceCount; }
  int32_t SourceFrequencyIndex() const { return _sourceFrequencyIndex; }

 private:
  void VideoAdsStateUpdated(AdState oldState, AdState newState);

  std::shared_ptr<IGameVideoAdsManager> _gameVideoAdsManager;
  AdsSource _source;
  std::shared_ptr<IVideoAdsDataProvider> _videoAdsDataProvider;
  int32_t _sourceCount = 0;
  int32_t _sourceFrequencyIndex = 0;
  int64_t _nextInterstitialTs = 0;
  bool _cooldownIsActive = false;
  Engyn::Subscription _stateSubscription;
};
