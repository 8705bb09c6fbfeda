#pragma once
#include "framework/gui/UIViewController.hpp"
#include "game/ads-notifications/AdsSource.hpp"

// The watch-a-video-for-gold popup the store may offer when it closes. Its video flow comes with
// the rewarded adverts; for now it knows the source it was opened for.
class ShopAdsPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(ShopAdsPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  AdsSource Source() const { return _adsSource; }
  void SetAdsSource(AdsSource source) { _adsSource = source; }

 private:
  AdsSource _adsSource = AdsSource::Unknown;
};
