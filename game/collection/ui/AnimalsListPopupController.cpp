/*
 * Fills the popup for one region and runs its entrance. Init puts the banner padding, background,
 * region card and list data in place; the list reports its first rows back through
 * OnItemsRefreshed, which starts the timed sequence of card, list and unlocking. Callbacks that
 * can outlive the popup hold a weak reference and do nothing once it is gone. Banner changes move
 * the lower edge of the scroll area until the popup is disabled.
 */
#include "game/collection/ui/AnimalsListPopupController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "game/ads-notifications/ui/BannerAdsManager.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/RegionDataModel.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/ui/FernhavenUtils.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/shell/ui/UiEffects.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void AnimalsListPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<AnimalsListPopupController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&AnimalsListPopupController::_playerModel, OptionalDependency());
  d.Field(&AnimalsListPopupController::_regionManager, OptionalDependency());
  d.Field(&AnimalsListPopupController::_bannerAdsManager, OptionalDependency());
  d.Field(&AnimalsListPopupController::_deviceInfo, OptionalDependency());
  d.Field(&AnimalsListPopupController::_trackingManager, OptionalDependency());
}

void AnimalsListPopupController::Init(const RegionListItemDataModel& item) {
  _regionDataModel = item.Data;
  Lanternfold::Dependency::Services::Inject(*this);
  // Applies the state as it is now; the subscription at the end of Init handles later changes.
  if (_bannerAdsManager) UpdateUIBasedOnBanner(_bannerAdsManager->IsBannerActive());

  _backgroundName = _regionDataModel ? _regionDataModel->BackgroundBundle : kDefaultBackground;
  if (_imageBackground) {
    Engyn::WeakRef<AnimalsListPopupController> self(Engyn::Ref<AnimalsListPopupController>(this));
    // The loader refuses unsafe names and then takes the default picture; the failure is tracked
    // only when that fails too.
    TextureLoadManager::LoadTexture(
        _backgroundName, _imageBackground, ShowSpinner::TRUE, 0.5f,
        [self] {
          if (auto popup = self.Lock()) popup->OnLoadBackgroundSuccess();
        },
        [self] {
          if (auto popup = self.Lock()) popup->TrackFailedBackground();
        },
        false, kFallbackPicture);
    UiEffects::SetAlpha(*_imageBackground, 0.f);
    // The half-second fade starts with the request, not with the picture's arrival.
    Engyn::tween::Fade(*_imageBackground, 1.f, kBackgroundFade);
  }

  if (_currentRegion) {
    _currentRegion->UpdateView(item, 0, false, 1, nullptr);
    // The card on top does not start its highlight when its appear ends.
    if (item.Progress == ProgressState::IN_PROGRESS) _currentRegion->SetProgress(ProgressState::PREVIEW);
  }

  SavingAnimalModel* rescue =
      _playerModel ? PlayerCollectionSection::Of(*_playerModel).SavingAnimal().get() : nullptr;
  std::vector<std::string> newAnimals;
  if (rescue && _regionDataModel) newAnimals = rescue->GetNotViewAnimals(_regionDataModel->RegionId);
  if (_animalScroll) {
    Engyn::WeakRef<AnimalsListPopupController> self(Engyn::Ref<AnimalsListPopupController>(this));
    _animalScroll->UpdateData(
        _regionDataModel,
        [self](const std::string& id) {
          if (auto popup = self.Lock()) popup->OnClickAnimalItem(id);
        },
        [self](int before, int now) {
          if (auto popup = self.Lock()) popup->OnItemsRefreshed(before, now);
        },
        newAnimals);
  }
  // The list already has its own copy of the ids, so marking them viewed now leaves this opening's
  // alerts alone and spares the next opening.
  if (rescue) rescue->ViewAnimals(newAnimals);

  if (_bannerAdsManager) {
    Engyn::WeakRef<AnimalsListPopupController> self(Engyn::Ref<AnimalsListPopupController>(this));
    _bannerSubscription = _bannerAdsManager->OnBannerVisibilityChanged.Subscribe([self](bool showing) {
      if (auto popup = self.Lock()) popup->BannerVisibilityChanged(showing);
    });
  }
}

void AnimalsListPopupController::TrackFailedBackground() {
  if (_trackingManager)
    _trackingManager->Screens.TrackFailImageDownload(kErrorId, _deviceInfo ? _deviceInfo->String() : "",
                                                     _backgroundName);
}

void AnimalsListPopupController::OnLoadBackgroundSuccess() {
  // The blur is made from the loaded sprite, so it has to wait for the load to succeed.
  if (_customBlurImage && _imageBackground)
    _customBlurImage->DoBlur(Fernhaven::Utils::TextureFromSprite(_imageBackground->GetSprite()));
}

void AnimalsListPopupController::OnAppearing() {
  UIViewController::OnAppearing();
  if (_topBarController && _topBarController->TopBarView()) _topBarController->TopBarView()->OnAppear();
}

void AnimalsListPopupController::OnAppeared() {
  UIViewController::OnAppeared();
  if (_lockClickable) _lockClickable->GetSceneObject().SetActive(true);
  // Without rows so far, the lock stays up until AppearSequence takes it down. Once the sequence
  // has been started, an appearance replays the list and unlocks at once.
  if (!_isFinishedAppear) return;
  if (_animalScroll) _animalScroll->PlayAppear();
  if (_lockClickable) _lockClickable->GetSceneObject().SetActive(false);
}

void AnimalsListPopupController::OnItemsRefreshed(int preCount, int newCount) {
  // Only the first fill from nothing counts: 0 to 4 rows starts the sequence, 4 to 6 or 0 to 0
  // does not.
  if (preCount != 0 || newCount <= 0 || _isFinishedAppear) return;
  // Set before the coroutine starts, so a second refresh cannot start another.
  _isFinishedAppear = true;
  StartCoroutine(AppearSequence());
}

Engyn::Routine AnimalsListPopupController::AppearSequence() {
  if (_currentRegion) _currentRegion->PlayAppearAnim();
  // The card leads by 0.2 seconds, and 0.5 seconds after the list starts the clicks are freed,
  // about 0.7 seconds in all.
  co_yield Engyn::WaitForSeconds{kCardLead};
  if (_animalScroll) _animalScroll->PlayAppear();
  co_yield Engyn::WaitForSeconds{kListLead};
  if (_lockClickable) _lockClickable->GetSceneObject().SetActive(false);
}

void AnimalsListPopupController::OnClickAnimalItem(const std::string& animalId) {
  // Takes the id out of the list's copy, so that refilling the row does not report the animal as
  // new again.
  if (_animalScroll) _animalScroll->ViewAnimal(animalId);
  if (_currentRegion) _currentRegion->HighlightVFXOnce();
}

bool AnimalsListPopupController::HasCompletedAnimal() const {
  return _regionDataModel && _regionManager &&
         _regionManager->GetCountRescuedAnimalsInRegion(_regionDataModel->RegionId) > 0;
}

void AnimalsListPopupController::SetAnimalScrollListActive(bool active) {
  if (_animalScroll) _animalScroll->SetAnimalScrollListActive(active);
}

void AnimalsListPopupController::UpdateUIBasedOnBanner(bool showing) {
  if (!scrollWrapperRect) return;
  // Keeps the left edge in line with the mask, or as it is without a mask; only the lower edge
  // follows the banner, 230 when showing and 0 when not.
  const float x = scrollMaskRect ? scrollMaskRect->OffsetMin().x : scrollWrapperRect->OffsetMin().x;
  scrollWrapperRect->SetOffsetMin({x, showing ? BANNER_PADDING : 0.f});
}

void AnimalsListPopupController::OnDisable() {
  // Replaces the subscription with an empty one so banner changes stop reaching a disabled popup.
  _bannerSubscription = {};
  UIViewController::OnDisable();
}
