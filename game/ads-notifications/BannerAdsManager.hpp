#pragma once
#include "game/ads-notifications/AdsSource.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

// The advert banners; with no advert network none is shown.
class BannerAdsManager : public Engyn::Object {
 public:
  // Whether the bottom banner shows for the current screen.
  virtual bool IsBannerActive() const { return false; }
  // Takes down the banner a screen's source shows; nothing without a network.
  virtual void HideBanner(AdsSource source) { (void)source; }
  // Raised whenever the banner shows (true) or hides.
  Engyn::Event<bool> OnBannerVisibilityChanged;
};
