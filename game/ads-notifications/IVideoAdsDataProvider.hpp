#pragma once
#include <cstdint>

#include "game/ads-notifications/AdsSource.hpp"
#include "platform/engyn/core/Object.hpp"

// The video adverts' settings: the switches and thresholds of rewarded videos and interstitials,
// the forced levels and the interstitial tiers of the level-end sources. Every reading but the
// board's loading threshold reads "off" unless a provider says otherwise.
class IVideoAdsDataProvider {
 public:
  virtual ~IVideoAdsDataProvider() = default;
  virtual bool RewardedVideosEnabled() const { return false; }
  virtual bool RewardedVideoUiButtonEnabled() const { return false; }
  // The store may offer its video on close.
  virtual bool RewardedVideoUiStorePopupEnabled() const { return false; }
  virtual int32_t RewardedVideoMaxPerDay() const { return 0; }
  virtual int32_t RewardedVideoUiButtonMinLevel() const { return 0; }
  virtual bool InterstitialVideosEnabled() const { return false; }
  virtual int32_t InterstitialVideoMinLevel() const { return 0; }
  // How many words before the end a level starts loading its interstitial.
  virtual int32_t InterstitialRemainingWordsLoading() const = 0;
  // Seconds of the source's cooldown at the player's level; 0 without tiers for the source.
  virtual int64_t GetIterstitialVideosMinimumCooldownByLevelTier(AdsSource source) const {
    (void)source;
    return 0;
  }
  // Levels to finish before the interstitial of that index; 0 without tiers for the source.
  virtual int32_t GetInterstitialShowInterval(int32_t index, AdsSource source) const {
    (void)index, (void)source;
    return 0;
  }
  virtual bool AreInterstitialAdsForcedInLevel(int32_t level) const {
    (void)level;
    return false;
  }
  // Whether a starting video covers the screen with the loading overlay.
  virtual bool ShowVideoLoading() const { return false; }
};

// Without adverts the board never loads one.
class EmptyVideoAdsDataProvider : public Engyn::Object, public IVideoAdsDataProvider {
 public:
  int32_t InterstitialRemainingWordsLoading() const override { return 0; }
};
