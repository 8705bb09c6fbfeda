/*
 * Shows a region as a card, either inside the scrolling region list or on its own, and keeps its
 * look in step with the region's progress. UpdateView stores the data and sets texts, bar, colours
 * and materials; the shine, highlight and triggers wait until _animAppeared says the entrance is
 * over. PlayAppearAnim staggers that entrance by position, and OnAppearAnimEnd starts the
 * highlight of a region in progress. A press opens the animal list, the region's info or a toast,
 * depending on where the card sits and how far the player is.
 */
#include "game/collection/ui/RegionListItemController.hpp"

#include <cmath>

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/RegionDataModel.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/collection/ui/AnimalsListPopupController.hpp"
#include "game/collection/ui/CollectionListRules.hpp"
#include "game/collection/ui/RegionInfoPopupController.hpp"
#include "game/collection/ui/RegionScrollList.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "game/shell/ui/ToastMessageManager.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

std::string Localized(const std::string& key,
                      const std::shared_ptr<Lanternfold::Locale::ILocalizationManager>& manager) {
  return Lanternfold::Locale::LocalizeTextKey(key).Localize(manager);
}

void SetShown(const Engyn::Ref<Engyn::Image>& image, bool shown) {
  if (image) image->GetSceneObject().SetActive(shown);
}

// An empty material is passed on as it is; UpdateView relies on this to take the grey off again.
void SetMaterialOf(const Engyn::Ref<Engyn::Image>& image, const Engyn::Ref<Engyn::Material>& material) {
  if (image) image->SetMaterial(material);
}

}  // namespace

void RegionListItemController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<RegionListItemController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&RegionListItemController::_localizationManager, OptionalDependency());
  d.Field(&RegionListItemController::_regionManager, OptionalDependency());
  d.Field(&RegionListItemController::_playerModel, OptionalDependency());
  d.Field(&RegionListItemController::_toastMessageManager, OptionalDependency());
  // Held weakly, so a card does not keep the stack alive; OnClickRegion locks it for the length of
  // the press.
  d.WeakField(&RegionListItemController::_stack, OptionalDependency());
}

void RegionListItemController::InitDependencies() {
  if (_initialized) return;
  // PlayAppearAnim also reads this flag, so a card does not animate before its first UpdateView.
  _initialized = true;
  Lanternfold::Dependency::Services::Inject(*this);
  // Looked up once and kept, because UpdateView sets its colour and material on each refresh.
  if (_progressBarContainer)
    _progressBarContainerImage = _progressBarContainer->GetSceneObject().GetComponent<Engyn::Image>();
}

void RegionListItemController::Start() {
  // A card without an appear animation has appeared as it starts.
  if (!_animator && !_animAppeared) OnAppearAnimEnd();
  if (!_buttonRegion) return;
  Engyn::WeakRef<RegionListItemController> self(Engyn::Ref<RegionListItemController>(this));
  // The weak reference turns a press on a destroyed card into nothing.
  _buttonRegion->OnClick().AddListener([self] {
    if (auto card = self.Lock()) card->OnClickRegion();
  });
}

// The same card may be refreshed with another region or state, so both progress branches set text,
// material, bar and colour outright and do not count on the earlier look.
void RegionListItemController::UpdateView(const RegionListItemDataModel& item, int /*itemIndex*/,
                                          bool isDragging, int /*rowCount*/,
                                          RegionScrollList* regionScrollList) {
  _regionDataModel = item.Data;
  _progressState = item.Progress;
  _isDragging = isDragging;
  // The list pointer also tells where the card sits: with one, it shows the region's score, may
  // show an alert and opens the animal list; without one, it shows earned points and opens the
  // info popup.
  _inList = regionScrollList != nullptr;
  _regionScrollList =
      regionScrollList ? Engyn::Ref<RegionScrollList>(regionScrollList) : Engyn::Ref<RegionScrollList>();
  InitDependencies();
  if (!_regionDataModel) return;
  const RegionDataModel& region = *_regionDataModel;
  if (_name) _name->SetText(Localized(region.DisplayName, _localizationManager));

  const int32_t rescued =
      _regionManager ? _regionManager->GetCountRescuedAnimalsInRegion(region.RegionId) : 0;
  const int32_t total = _regionManager ? _regionManager->GetCountAllAnimalsInRegion(region.RegionId) : 0;
  // A finished region needs no bar: it is hidden, and its container takes the region's own colour
  // instead of the neutral one.
  if (_progressState == ProgressState::COMPLETE) {
    if (_progressText) {
      _progressText->SetText(Localized("tid_all_animals_rescued", _localizationManager));
      if (_completeFontMaterial) _progressText->SetMaterial(_completeFontMaterial);
    }
    if (_progressBar) _progressBar->GetSceneObject().SetActive(false);
    if (_progressBarContainerImage) _progressBarContainerImage->SetColor(region.GetBackgroundColor());
  } else {
    if (_progressText) {
      Lanternfold::Locale::LocalizeTextKey key("region_list_popup_progress_txt");
      key.AddParamValue(rescued);
      key.AddParamValue(total);
      _progressText->SetText(key.Localize(_localizationManager));
      if (_incompleteFontMaterial) _progressText->SetMaterial(_incompleteFontMaterial);
    }
    if (_progressBar) {
      _progressBar->GetSceneObject().SetActive(true);
      // The bar is sized from its container, so it follows the layout; without a container the
      // size comes from an empty rectangle.
      const Engyn::Rect container = _progressBarContainer ? _progressBarContainer->GetRect() : Engyn::Rect{};
      _progressBar->SetSizeWithCurrentAnchors(
          Engyn::RectTransform::Axis::Horizontal,
          CollectionListRules::ProgressBarWidth(container.width, rescued, total));
      _progressBar->SetSizeWithCurrentAnchors(Engyn::RectTransform::Axis::Vertical, container.height);
    }
    if (_progressBarContainerImage) _progressBarContainerImage->SetColor(_progressBarContainerColor);
  }

  if (_rescuedPtsText) {
    if (_inList) {
      Lanternfold::Locale::LocalizeTextKey key("tid_region_list_point");
      key.AddParamValue(region.Score);
      _rescuedPtsText->SetText(key.Localize(_localizationManager));
    } else {
      Lanternfold::Locale::LocalizeTextKey key("tid_animal_list_point");
      // Outside the list the text takes two values, points earned so far and the region's total,
      // where the list shows one score.
      key.AddParamValue(_regionManager ? _regionManager->GetCurrentRescuedPoint(region.RegionId) : 0);
      key.AddParamValue(_regionManager ? _regionManager->GetTotalRescuedPointOfRegion(region.RegionId) : 0);
      _rescuedPtsText->SetText(key.Localize(_localizationManager));
    }
  }

  // The loader refuses unsafe names: the card then keeps its spinner.
  if (_regionImage)
    TextureLoadManager::LoadTexture(region.BackgroundBundle + "_thumbnail", _regionImage, ShowSpinner::TRUE,
                                    0.5f, {}, {}, false, "");
  if (_background) _background->SetColor(region.GetBackgroundColor());
  SetShown(_inProgressIcon, _progressState == ProgressState::IN_PROGRESS);

  if (_progressState != ProgressState::IN_PROGRESS) {
    StopShine();
    // Before the entrance has ended no trigger is sent, since it would cut into the appear
    // animation. OnAppearAnimEnd makes up for this when the region is in progress.
    if (_animAppeared) {
      SetAnimationTrigger("Default");
      DeactiveHighlightVFX();
    }
  } else if (_animAppeared) {
    EnableShine();
    SetAnimationTrigger("Highlight");
  }

  const bool locked = _progressState == ProgressState::LOCK;
  // Only a locked card gets the grey material. For the other states this is empty, and setting it
  // clears the grey left from an earlier refresh.
  const Engyn::Ref<Engyn::Material> grey = locked ? _grayscaleMaterial : Engyn::Ref<Engyn::Material>();
  SetMaterialOf(_rescuedIcon, grey);
  SetMaterialOf(_progressBarContainerImage, grey);
  if (_progressBar) SetMaterialOf(_progressBar->GetSceneObject().GetComponent<Engyn::Image>(), grey);
  // A region in progress is left out because EnableShine may just have put the shiny material on
  // these two images, and the empty one would wipe it off.
  if (_progressState != ProgressState::IN_PROGRESS) {
    SetMaterialOf(_background, grey);
    SetMaterialOf(_regionImage, grey);
  }

  ShowAlert();
}

void RegionListItemController::ShowAlert() {
  const SavingAnimalModel* rescue =
      _playerModel ? PlayerCollectionSection::Of(*_playerModel).SavingAnimal().get() : nullptr;
  // The alert belongs to the list: a card on its own hides it whatever the rescue says.
  SetShown(_alertIcon, _inList && rescue && _regionDataModel &&
                           rescue->ShouldShowRegionAlert(_regionDataModel->RegionId));
}

void RegionListItemController::OnClickRegion() {
  if (!_regionDataModel) return;
  SoundPlayer::Play("btn_close");
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stack.Lock();
  // A card on its own explains its region, and does so without looking at the player's level.
  if (!_inList) {
    if (!stack || !_regionInfoPopup) return;
    auto info = UIStackControllerExtension::InstantiateAndPushView<RegionInfoPopupController>(
        *stack, _regionInfoPopup);
    if (info) info->Init(*_regionDataModel);
    return;
  }
  const int32_t level = _playerModel ? _playerModel->HighestLevelNotCompleted() : 0;
  // Either condition is enough. With UnlockLevel 40 and a LOCK state, level 35 gets the toast and
  // level 40 opens the list; a card in another state opens at any level.
  const bool reachable = level >= _regionDataModel->UnlockLevel || _progressState != ProgressState::LOCK;
  if (reachable) {
    // The list hears of the opening and the region id is stored before the popup is pushed, so
    // both are in place when it appears.
    if (auto list = _regionScrollList.Lock()) list->OnOpenAnimalList();
    AnimalsListPopupController::CacheOpeningRegionId = _regionDataModel->RegionId;
    if (!stack || !_animalsListPopup) return;
    // Asked afresh, because the region may have been completed since the card's last UpdateView;
    // otherwise the stored state is passed on.
    const bool completed = _regionManager && _regionManager->IsRegionCompleted(_regionDataModel->RegionId);
    auto animals = UIStackControllerExtension::InstantiateAndPushView<AnimalsListPopupController>(
        *stack, _animalsListPopup);
    if (animals)
      animals->Init(
          RegionListItemDataModel{_regionDataModel, completed ? ProgressState::COMPLETE : _progressState});
    return;
  }
  // One toast at a time: the card holds it while it shows.
  if (GetTransform().ChildCount() != 1 || !_toastMessageManager) return;
  // The toast is given the card as its parent, so the child count leaves 1 while it shows and
  // further presses are ignored. Adding another direct child to the card would block the toast for
  // good.
  _toastMessageManager->Init(false, &GetTransform(), Localized(kLockToastKey, _localizationManager), 2.f,
                             false, false);
}

// Until this runs, UpdateView holds back the shine and the triggers. A region in progress gets its
// effect object and highlight here, while other states need nothing more.
void RegionListItemController::OnAppearAnimEnd() {
  _animAppeared = true;
  if (_progressState != ProgressState::IN_PROGRESS) return;
  InitHighlightVFX();
  SetAnimationTrigger("Highlight");
}

void RegionListItemController::OnDisable() {
  StopShine();
}

void RegionListItemController::EnableShine() {
  for (const Engyn::Ref<Engyn::UIShiny>& shine : _uiShinyList) {
    if (!shine) continue;
    shine->SetEnabled(true);
    // UpdateView can come here repeatedly; a band already moving is left alone so that it does not
    // jump back to its start.
    if (!shine->IsPlaying()) shine->Play();
  }
  // These replace the plain materials, which is why UpdateView must not reset them while the
  // region is in progress.
  SetMaterialOf(_background, _shinyMat);
  SetMaterialOf(_regionImage, _shinyMat);
}

// Stopped with the band past the card, so nothing of it shows.
void RegionListItemController::StopShine() {
  for (const Engyn::Ref<Engyn::UIShiny>& shine : _uiShinyList) {
    if (!shine) continue;
    shine->Stop();
    shine->SetEffectFactor(1.f);
    shine->SetEnabled(false);
  }
}

// May be called more than once: the effect is created the first time and kept, while the shine is
// switched on each time, even without a template.
void RegionListItemController::InitHighlightVFX() {
  // Under its own parent: the card's own children tell whether its toast shows.
  if (_highlightVFXTemplate && _container && !_highlightVFX)
    _highlightVFX = Engyn::Instantiate(_highlightVFXTemplate, _container.Get());
  EnableShine();
}

void RegionListItemController::HighlightVFXOnce() {
  // The effect has to exist before the trigger, because ActiveHighlightVFX does nothing without
  // it.
  InitHighlightVFX();
  SetAnimationTrigger("HighlightOnce");
}

void RegionListItemController::ActiveHighlightVFX() {
  if (!_highlightVFX) return;
  // Switching it off and on again restarts an effect that is already active.
  _highlightVFX->SetActive(false);
  _highlightVFX->SetActive(true);
}

void RegionListItemController::DeactiveHighlightVFX() {
  if (_highlightVFX) _highlightVFX->SetActive(false);
}

void RegionListItemController::PlayAppearAnim() {
  if (!_initialized) return;
  // A card that has appeared before, or that comes up while the list is dragged, skips the
  // entrance; delaying it would leave gaps under the finger.
  if (_animAppeared || _isDragging) {
    _animAppeared = true;
    SetAnimationTrigger("Default");
  } else {
    // Each 385 units from the origin add one delay step, in either direction. A card at y = -770
    // waits 2 steps, one at -1000 also waits 2 (2.59 rounded down), and one at 0 starts without a
    // wait.
    const float steps = std::floor(std::fabs(GetTransform().LocalPosition().y / 385.f));
    StartCoroutine(AppearAfter(steps * APPEAR_DELAY_TIME));
  }
  // Called on both paths, so the alert is current even when the card was last refreshed before the
  // rescue changed.
  ShowAlert();
}

// _animAppeared stays false during the wait, so an UpdateView in between sets the card's look but
// sends no trigger that would spoil the entrance.
Engyn::Routine RegionListItemController::AppearAfter(float delay) {
  co_yield Engyn::WaitForSeconds{delay};
  SetAnimationTrigger("Appear");
  // Without an animator no animation ends it.
  if (!_animator) OnAppearAnimEnd();
}

void RegionListItemController::SetAnimationTrigger(const std::string& trigger) {
  if (_animator) _animator->SetTrigger(trigger);
}
