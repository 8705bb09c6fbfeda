/*
 * Picks and loads the popup's background, then keeps the scroll area clear of the bottom banner.
 * Init does the setup: it injects the services, chooses the background name, starts the load and
 * the fade, and subscribes to banner changes. A finished load feeds the blur image, while a failed
 * one is reported under the chosen name. Both load callbacks and the banner handler hold the popup
 * weakly, and OnDisable drops the banner subscription.
 */
#include "game/collection/ui/RegionListPopupController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "game/ads-notifications/ui/BannerAdsManager.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/RegionDataModel.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/ui/CustomBlurImage.hpp"
#include "game/shell/ui/FernhavenUtils.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/shell/ui/UiEffects.hpp"
#include "platform/engyn/anim/Animator.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/ui/Image.hpp"

void RegionListPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<RegionListPopupController>& d) {
  using namespace Lanternfold::Dependency;
  // All five services are optional, so each use below tests its pointer first and the popup still
  // opens when one is missing.
  d.Field(&RegionListPopupController::_playerModel, OptionalDependency());
  d.Field(&RegionListPopupController::_regionManager, OptionalDependency());
  d.Field(&RegionListPopupController::_bannerAdsManager, OptionalDependency());
  d.Field(&RegionListPopupController::_deviceInfo, OptionalDependency());
  d.Field(&RegionListPopupController::_trackingManager, OptionalDependency());
}

void RegionListPopupController::Init() {
  Lanternfold::Dependency::Services::Inject(*this);
  // Null without a player model, in which case both region lookups below are skipped and the
  // default background is used.
  const SavingAnimalModel* rescue =
      _playerModel ? PlayerCollectionSection::Of(*_playerModel).SavingAnimal().get() : nullptr;
  std::shared_ptr<RegionDataModel> region = rescue ? rescue->GetCurrentRegion() : nullptr;
  // Between rescues there may be no current region, so the last one is looked up by its id; an
  // empty id is not passed to the manager.
  if (!region && rescue && !rescue->LastRegionId.empty() && _regionManager)
    region = _regionManager->GetRegionData(rescue->LastRegionId);
  _backgroundName = region ? region->BackgroundBundle : kDefaultBackground;
  if (_backgroundImage) {
    // The load can finish after the popup is gone. A weak reference does not prolong its life, and
    // Lock turns a late callback into a no-op.
    Engyn::WeakRef<RegionListPopupController> self(Engyn::Ref<RegionListPopupController>(this));
    // The loader refuses unsafe names and then takes the default picture; the failure is tracked
    // only when that fails too.
    TextureLoadManager::LoadTexture(
        _backgroundName, _backgroundImage, ShowSpinner::TRUE, 0.5f,
        [self] {
          if (auto popup = self.Lock()) popup->OnLoadBackgroundSuccess();
        },
        [self] {
          if (auto popup = self.Lock()) popup->TrackFailedBackground();
        },
        false, kFallbackPicture);
    // The fade needs a transparent start. It begins right after the load is requested and does not
    // wait for the picture to arrive.
    UiEffects::SetAlpha(*_backgroundImage, 0.f);
    Engyn::tween::Fade(*_backgroundImage, 1.f, kBackgroundFade);
  }
  if (_bannerAdsManager) {
    Engyn::WeakRef<RegionListPopupController> self(Engyn::Ref<RegionListPopupController>(this));
    _bannerSubscription = _bannerAdsManager->OnBannerVisibilityChanged.Subscribe([self](bool showing) {
      if (auto popup = self.Lock()) popup->BannerVisibilityChanged(showing);
    });
    // The subscription reports only changes, so the current state is applied once here; otherwise
    // a banner already showing would cover the list's end until its next change.
    UpdateUIBasedOnBanner(_bannerAdsManager->IsBannerActive());
  }
}

void RegionListPopupController::TrackFailedBackground() {
  if (_trackingManager)
    _trackingManager->Screens.TrackFailImageDownload(kErrorId, _deviceInfo ? _deviceInfo->String() : "",
                                                     _backgroundName);
}

void RegionListPopupController::OnAppearing() {
  UIViewController::OnAppearing();
  if (_topBarController && _topBarController->TopBarView()) _topBarController->TopBarView()->OnAppear();
}

void RegionListPopupController::PlayAppearAnim() {
  // The first call plays the full entrance, later calls on the same popup go to "Default" instead.
  if (_animator) _animator->SetTrigger(_animAppeared ? "Default" : "Appear");
  _animAppeared = true;
}

void RegionListPopupController::BannerVisibilityChanged(bool showing) {
  UpdateUIBasedOnBanner(showing);
}

void RegionListPopupController::UpdateUIBasedOnBanner(bool showing) {
  if (!scrollWrapperRect) return;
  // Only the bottom edge should move, yet SetOffsetMin takes both values, so x is read back from
  // the mask, or from the wrapper itself when there is no mask. With x at 12, a showing banner
  // gives {12, 230} and a hidden one {12, 0}.
  const float x = scrollMaskRect ? scrollMaskRect->OffsetMin().x : scrollWrapperRect->OffsetMin().x;
  scrollWrapperRect->SetOffsetMin({x, showing ? BANNER_PADDING : 0.f});
}

void RegionListPopupController::OnLoadBackgroundSuccess() {
  // The blur is made from the sprite now on the image, so this has to run after the load has set
  // it.
  if (_customBlurImage && _backgroundImage)
    _customBlurImage->DoBlur(Fernhaven::Utils::TextureFromSprite(_backgroundImage->GetSprite()));
}

void RegionListPopupController::OnDisable() {
  // Assigning an empty subscription releases the handler. Init is the only place that subscribes.
  _bannerSubscription = {};
  UIViewController::OnDisable();
}
