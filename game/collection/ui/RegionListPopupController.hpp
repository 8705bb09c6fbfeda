/*
 * Declares the region list screen: its background, top bar, entrance animation and the scroll area
 * that shifts for the banner. The opener pushes the popup and then calls Init, which fills the
 * services and the background name that later callbacks read. From then on banner changes arrive
 * through the held subscription until the popup is disabled.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/shell/ui/CustomBlurImage.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "platform/engyn/anim/Animator.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

class BannerAdsManager;
class PlayerModel;
class RegionManager;
class TrackingManager;
namespace Lanternfold::Hardware {
class IDeviceInfo;
}

// Every region of the rescue collection as a card, over the background of the region being
// rescued; the list makes room for the bottom banner while it shows.
class RegionListPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(RegionListPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  // Bottom offset of the scroll wrapper while a banner shows; without one the offset is 0.
  static constexpr float BANNER_PADDING = 230.f;
  static constexpr float kBackgroundFade = 0.5f;
  static constexpr const char* kDefaultBackground = "world_004_stage_01";
  // Handed to the loader as the picture to use when the chosen background can't be had;
  // kDefaultBackground is different, being the name chosen when no region is found.
  static constexpr const char* kFallbackPicture = "homescreen";
  static constexpr const char* kErrorId = "region_list_popup";

  // The two scroll rects are stored without a leading underscore, unlike the other names; each
  // string has to match the stored one exactly.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_backgroundImage", _backgroundImage);
    v("_topBarController", _topBarController);
    v("_customBlurImage", _customBlurImage);
    v("_animator", _animator);
    v("scrollMaskRect", scrollMaskRect);
    v("scrollWrapperRect", scrollWrapperRect);
  }
  template <class M>
  static void Methods(M& m) {
    m("PlayAppearAnim", &RegionListPopupController::PlayAppearAnim);
  }

  // Called by the opener right after the push.
  void Init();
  void OnAppearing() override;
  void PlayAppearAnim();
  void BannerVisibilityChanged(bool showing);
  void UpdateUIBasedOnBanner(bool showing);
  void OnLoadBackgroundSuccess();
  // The background it chose (the region's, the last region's or the default).
  const std::string& BackgroundName() const { return _backgroundName; }

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<RegionListPopupController>& d);

 protected:
  void OnDisable() override;

 private:
  void TrackFailedBackground();

  Engyn::Ref<Engyn::Image> _backgroundImage;
  Engyn::Ref<TopBarController> _topBarController;
  Engyn::Ref<CustomBlurImage> _customBlurImage;
  Engyn::Ref<Engyn::Animator> _animator;
  Engyn::Ref<Engyn::RectTransform> scrollMaskRect;
  Engyn::Ref<Engyn::RectTransform> scrollWrapperRect;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<RegionManager> _regionManager;
  std::shared_ptr<BannerAdsManager> _bannerAdsManager;
  std::shared_ptr<Lanternfold::Hardware::IDeviceInfo> _deviceInfo;
  std::shared_ptr<TrackingManager> _trackingManager;
  // Holds the banner handler's registration; overwriting it with an empty value ends the
  // registration.
  Engyn::Subscription _bannerSubscription;
  // Kept as a member because a failed load is reported later, when Init has long returned and its
  // locals are gone.
  std::string _backgroundName;
  // Set by the first PlayAppearAnim and not cleared by this class, so the entrance plays once per
  // popup object.
  bool _animAppeared = false;
};
