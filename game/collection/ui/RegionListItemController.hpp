/*
 * Declares the card that shows one region, together with the state its appear animation and
 * highlight depend on. RegionScrollList reaches it through RegionItemViewsHolder, which passes on
 * a data model and an index when a list slot is filled. When a region is opened from the list,
 * OnOpenAnimalList comes down the same path and clears the drag and appear flags. Widgets and
 * materials arrive through the names in Fields, services are held as shared pointers, and the
 * screen stack and the owning list are held only weakly.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/collection/ui/RegionListItemDataModel.hpp"
#include "platform/engyn/anim/Animator.hpp"
#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"
#include "platform/engyn/ui/UIShiny.hpp"

// Forward declarations are enough here because the header names these types only through pointers
// and references; code that calls into them has to include their full headers.
class PlayerModel;
class RegionDataModel;
class RegionManager;
class RegionScrollList;
class AnimalsListPopupController;
class RegionInfoPopupController;
namespace Lanternfold::GUIControl {
class UIStackController;
}
class ToastMessageManager;
namespace Lanternfold::Locale {
class ILocalizationManager;
}

// One region's card: its name, thumbnail, colour, rescued animals with a bar and its points. In
// the region list a press opens the region; a locked one says so in a toast.
class RegionListItemController : public Engyn::Behaviour {
  ENGYN_TYPE(RegionListItemController, (Engyn::Behaviour))
 public:
  static constexpr float APPEAR_DELAY_TIME = 0.1f;
  static constexpr float MIN_PROGRESS_BAR = 70.f;
  static constexpr const char* kLockToastKey = "toast_message_region_lock_click";

  // Pairs each stored name with its member, after the base class has visited its own fields. The
  // strings are the link to the stored data, so renaming a member is harmless while changing its
  // string breaks the pairing.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_name", _name);
    v("_progressText", _progressText);
    v("_rescuedPtsText", _rescuedPtsText);
    v("_regionImage", _regionImage);
    v("_progressBarContainer", _progressBarContainer);
    v("_progressBar", _progressBar);
    v("_progressBarContainerColor", _progressBarContainerColor);
    v("_buttonRegion", _buttonRegion);
    v("_background", _background);
    v("_inProgressIcon", _inProgressIcon);
    v("_rescuedIcon", _rescuedIcon);
    v("_alertIcon", _alertIcon);
    v("_grayscaleMaterial", _grayscaleMaterial);
    v("_completeFontMaterial", _completeFontMaterial);
    v("_incompleteFontMaterial", _incompleteFontMaterial);
    v("_shinyMat", _shinyMat);
    v("_animator", _animator);
    v("_animalsListPopup", _animalsListPopup);
    v("_regionInfoPopup", _regionInfoPopup);
    v("_highlightVFXTemplate", _highlightVFXTemplate);
    v("_uiShinyList", _uiShinyList);
    v("_container", _container);
  }
  // Makes these three methods reachable by name, so a caller that holds only the string still
  // depends on them; keep the strings when renaming the functions.
  template <class M>
  static void Methods(M& m) {
    m("OnClickRegion", &RegionListItemController::OnClickRegion);
    m("OnAppearAnimEnd", &RegionListItemController::OnAppearAnimEnd);
    m("PlayAppearAnim", &RegionListItemController::PlayAppearAnim);
  }

  // In the list this is called through the views holder, with false for isDragging and the
  // content's current child count for rowCount. The same card can be handed a different item
  // later, so whatever depends on the item has to be set again on each call.
  void UpdateView(const RegionListItemDataModel& item, int itemIndex, bool isDragging, int rowCount,
                  RegionScrollList* regionScrollList);
  void OnClickRegion();
  void OnAppearAnimEnd();
  // The card on top of the animal list: its appear, delayed by its place.
  void PlayAppearAnim();
  void InitHighlightVFX();
  void HighlightVFXOnce();
  // Restarts the highlight effect when it exists.
  void ActiveHighlightVFX();
  void DeactiveHighlightVFX();
  void SetAnimationTrigger(const std::string& trigger);
  // Only stores the state; nothing is redrawn by this call.
  void SetProgress(ProgressState state) { _progressState = state; }
  // Clearing _animAppeared lets the card count as not yet appeared, and clearing _isDragging drops
  // any drag noted earlier. RegionScrollList calls this for the cards bound at that moment, not
  // for rows without a holder.
  void OnOpenAnimalList() {
    _isDragging = false;
    _animAppeared = false;
  }
  void InitDependencies();
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<RegionListItemController>& d);

  ProgressState Progress() const { return _progressState; }
  // Returns a reference to the card's own pointer, which is null until a region has been set. Copy
  // the shared pointer to keep the region beyond the card's next change.
  const std::shared_ptr<RegionDataModel>& Region() const { return _regionDataModel; }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void EnableShine();
  void StopShine();
  Engyn::Routine AppearAfter(float delay);
  void ShowAlert();

  Engyn::Ref<Engyn::TextLabel> _name;
  Engyn::Ref<Engyn::TextLabel> _progressText;
  Engyn::Ref<Engyn::TextLabel> _rescuedPtsText;
  Engyn::Ref<Engyn::Image> _regionImage;
  Engyn::Ref<Engyn::RectTransform> _progressBarContainer;
  Engyn::Ref<Engyn::RectTransform> _progressBar;
  // Opaque white unless the field data supplies another colour under the same name.
  Engyn::Color _progressBarContainerColor{1.f, 1.f, 1.f, 1.f};
  Engyn::Ref<Engyn::Button> _buttonRegion;
  Engyn::Ref<Engyn::Image> _background;
  Engyn::Ref<Engyn::Image> _inProgressIcon;
  Engyn::Ref<Engyn::Image> _rescuedIcon;
  Engyn::Ref<Engyn::Image> _alertIcon;
  Engyn::Ref<Engyn::Material> _grayscaleMaterial;
  Engyn::Ref<Engyn::Material> _completeFontMaterial;
  Engyn::Ref<Engyn::Material> _incompleteFontMaterial;
  Engyn::Ref<Engyn::Animator> _animator;
  Engyn::Ref<AnimalsListPopupController> _animalsListPopup;
  Engyn::Ref<RegionInfoPopupController> _regionInfoPopup;
  Engyn::Ref<Engyn::Material> _shinyMat;
  Engyn::Ref<Engyn::SceneObject> _highlightVFXTemplate;
  std::vector<Engyn::Ref<Engyn::UIShiny>> _uiShinyList;
  Engyn::Ref<Engyn::Transform> _container;
  // Made from the template once, then only switched on and off.
  Engyn::Ref<Engyn::SceneObject> _highlightVFX;

  bool _initialized = false;
  bool _animAppeared = false;
  bool _isDragging = false;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _localizationManager;
  std::shared_ptr<RegionManager> _regionManager;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<ToastMessageManager> _toastMessageManager;
  // Weak, so the card does not keep the stack alive; it has to be locked and tested before each
  // use.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stack;
  // Shared ownership keeps the region valid for this card even if the list replaces its data in
  // the meantime.
  std::shared_ptr<RegionDataModel> _regionDataModel;
  ProgressState _progressState = ProgressState::NONE;
  Engyn::Ref<Engyn::Image> _progressBarContainerImage;
  // The list that shows this card; none for a card on its own.
  Engyn::WeakRef<RegionScrollList> _regionScrollList;
  bool _inList = false;
};
