/*
 * Declares the popup that lists one region's animals beneath the region's card. The opener calls
 * Init after the push; the appearing callbacks and the list's row report then decide between them
 * when the entrance plays and when the click lock is lifted. State that outlasts a single call
 * includes the region, the background name, the banner subscription and the flag that keeps the
 * entrance from starting twice.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/collection/ui/AnimalScrollList.hpp"
#include "game/collection/ui/RegionListItemController.hpp"
#include "game/collection/ui/RegionListItemDataModel.hpp"
#include "game/shell/ui/CustomBlurImage.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/ui/Image.hpp"

class BannerAdsManager;
class PlayerModel;
class RegionDataModel;
class RegionManager;
class TrackingManager;
namespace Lanternfold::Hardware {
class IDeviceInfo;
}

// The animals of one region under its card: the one being rescued first, then the rescued ones,
// then the others. Rescued animals not seen yet carry an alert on this opening only.
class AnimalsListPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(AnimalsListPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  // Lower offset of the scroll area while a banner shows, so the list ends higher up.
  static constexpr float BANNER_PADDING = 230.f;
  static constexpr float kBackgroundFade = 0.5f;
  // Seconds the card's animation runs before the list joins in.
  static constexpr float kCardLead = 0.2f;
  // Seconds the list has before clicks are let through, counted from its own start.
  static constexpr float kListLead = 0.5f;
  static constexpr const char* kDefaultBackground = "world_004_stage_01";
  static constexpr const char* kFallbackPicture = "homescreen";
  static constexpr const char* kErrorId = "animal_list_popup";
  static inline std::string CacheOpeningRegionId;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_imageBackground", _imageBackground);
    v("_currentRegion", _currentRegion);
    v("_animalScroll", _animalScroll);
    v("_topBarController", _topBarController);
    v("_customBlurImage", _customBlurImage);
    v("scrollMaskRect", scrollMaskRect);
    v("scrollWrapperRect", scrollWrapperRect);
    v("_lockClickable", _lockClickable);
  }

  // Called by the opener right after the push.
  void Init(const RegionListItemDataModel& regionListItemDataModel);
  void OnAppearing() override;
  void OnAppeared() override;
  // Only a change from no rows to some rows starts the entrance, and only once in the popup's
  // life.
  void OnItemsRefreshed(int preCount, int newCount);
  void OnClickAnimalItem(const std::string& animalId);
  bool HasCompletedAnimal() const;
  void SetAnimalScrollListActive(bool active);
  void UpdateUIBasedOnBanner(bool showing);
  void BannerVisibilityChanged(bool showing) { UpdateUIBasedOnBanner(showing); }
  void OnLoadBackgroundSuccess();

  const std::string& BackgroundName() const { return _backgroundName; }
  const Engyn::Ref<AnimalScrollList>& Scroll() const { return _animalScroll; }
  const Engyn::Ref<RegionListItemController>& CurrentRegion() const { return _currentRegion; }
  bool IsFinishedAppear() const { return _isFinishedAppear; }

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<AnimalsListPopupController>& d);

 protected:
  void OnDisable() override;

 private:
  Engyn::Routine AppearSequence();
  void TrackFailedBackground();

  Engyn::Ref<Engyn::Image> _imageBackground;
  Engyn::Ref<RegionListItemController> _currentRegion;
  Engyn::Ref<AnimalScrollList> _animalScroll;
  Engyn::Ref<TopBarController> _topBarController;
  Engyn::Ref<CustomBlurImage> _customBlurImage;
  Engyn::Ref<Engyn::RectTransform> scrollMaskRect;
  Engyn::Ref<Engyn::RectTransform> scrollWrapperRect;
  // Active while the entrance runs; OnAppeared raises it, and AppearSequence or an OnAppeared that
  // finds the entrance started lowers it.
  Engyn::Ref<Engyn::Image> _lockClickable;
  // Turns true when the entrance starts, not when it ends, and is not reset.
  bool _isFinishedAppear = false;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<RegionDataModel> _regionDataModel;
  std::shared_ptr<RegionManager> _regionManager;
  std::shared_ptr<BannerAdsManager> _bannerAdsManager;
  std::shared_ptr<Lanternfold::Hardware::IDeviceInfo> _deviceInfo;
  std::shared_ptr<TrackingManager> _trackingManager;
  // Taken at the end of Init and dropped in OnDisable.
  Engyn::Subscription _bannerSubscription;
  std::string _backgroundName;
};
