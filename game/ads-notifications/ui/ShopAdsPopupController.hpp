#pragma once
#include "game/ads-notifications/AdsSource.hpp"
#include "game/ads-notifications/ui/BaseRewardedVideoController.hpp"
#include "game/store/ui/SimpleResourceWidget.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The watch-a-video-for-gold popup the store opens when it closes: one video after another while
// the day's limit of the source allows, then it closes itself.
class ShopAdsPopupController : public BaseRewardedVideoController {
  ENGYN_TYPE(ShopAdsPopupController, (BaseRewardedVideoController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_closeButton", _closeButton);
    v("_goldWidget", _goldWidget);
    v("_videoAdButton", _videoAdButton);
  }

  void InitWithSource(AdsSource source) { SetSource(source); }
  void Close() override;

  const Engyn::Ref<Engyn::Button>& VideoAdButton() const { return _videoAdButton; }
  const Engyn::Ref<SimpleResourceWidget>& GoldWidget() const { return _goldWidget; }

 protected:
  void OnAppearing() override;
  void DoInitializeServices() override;
  void OnRewardGiven() override;
  void OnRewardFail() override;
  void DoUpdateView() override;

 private:
  Engyn::Ref<Engyn::Button> _closeButton;
  Engyn::Ref<SimpleResourceWidget> _goldWidget;
  Engyn::Ref<Engyn::Button> _videoAdButton;
};
