#pragma once
#include <cstdint>

#include "platform/engyn/core/Object.hpp"

// The video adverts' settings the board reads.
class IVideoAdsDataProvider {
 public:
  virtual ~IVideoAdsDataProvider() = default;
  // How many words before the end a level starts loading its interstitial.
  virtual int32_t InterstitialRemainingWordsLoading() const = 0;
  // The ads global "rewarded_videos_store_popup_enabled": the store may offer its video on close.
  virtual bool RewardedVideoUiStorePopupEnabled() const { return false; }
};

// Without adverts the board never loads one.
class EmptyVideoAdsDataProvider : public Engyn::Object, public IVideoAdsDataProvider {
 public:
  int32_t InterstitialRemainingWordsLoading() const override { return 0; }
};
