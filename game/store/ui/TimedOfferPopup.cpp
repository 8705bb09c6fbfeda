/*
 * Start fills the popup once from the offer the manager triggered last, or switches the object off
 * when there is none to show. Awake has to come first, since it finds the manager and gives the
 * countdown its end callback. The rest happens in callbacks: the icon's load turns on its light
 * and sparks, OnBuy raises the stored product, and the countdown's end starts a routine that waits
 * until the popup has settled before closing it.
 */
#include "game/store/ui/TimedOfferPopup.hpp"

#include <string>

#include "framework/base/Liveness.hpp"
#include "framework/base/Log.hpp"
#include "game/model/IResourcesReward.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/OfferManager.hpp"
#include "game/store/TimedOfferItemDisplayData.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

void TimedOfferPopup::Awake() {
  // May come back null; Start checks for that before it uses the manager.
  _offerManager = RootServices::TryResolve<OfferManager>();
  _countdown.Bind(*this, _timeLeftCounter, [this] { OnCountdownEnded(); });
}

void TimedOfferPopup::OnDisable() {
  _countdown.Stop();
}

void TimedOfferPopup::Start() {
  if (!_offerManager || !_offerManager->HasRunningOffer()) {
    GetSceneObject().SetActive(false);
    return;
  }
  const auto presented = _offerManager->GetLatestTriggeredOfferProductData();
  // The cast gives null both for a product without display data and for one whose display data is
  // of another kind; either way the popup hides below.
  auto display =
      presented ? std::dynamic_pointer_cast<TimedOfferItemDisplayData>(presented->DisplayData) : nullptr;
  if (!display) {
    GetSceneObject().SetActive(false);
    return;
  }
  // A copy, so OnBuy raises the product shown here even if the manager presents another one later.
  _timedOffer = *presented;
  _hasOffer = true;
  _popupDisplayData = _offerManager->GetPopupDisplayData(display->PopupVisualsId);
  if (!_popupDisplayData) {
    Lanternfold::Base::Log::e("No popup visuals \"" + display->PopupVisualsId +
                              "\" nor \"default\" for the offer " + _timedOffer.Product.Id);
    // An empty set of visuals stands in for the missing one, so the code below and SetupItem can
    // dereference _popupDisplayData without a check.
    _popupDisplayData = std::make_shared<TimedOfferPopupDisplayData>();
  }
  GetSceneObject().SetActive(true);
  // Comes after the activation because OnCountdownEnded ignores an end that arrives while the
  // object is inactive.
  _countdown.Start(display->EndTimeStamp());
  // The panel's own colour until the visuals' background is there.
  if (_backgroundImage) _backgroundImage->SetEnabled(false);
  if (_backgroundImage && !_popupDisplayData->Background.empty()) {
    // The callback captures this reference by value instead of the popup, and tests it because the
    // image may be gone by the time the texture arrives.
    Engyn::Ref<Engyn::Image> background = _backgroundImage;
    TextureLoadManager::LoadTexture(_popupDisplayData->Background, background, ShowSpinner::FALSE, 0.5f,
                                    [background] {
                                      if (background) background->SetEnabled(true);
                                    });
  }
  SetupItem(*display);
  if (_titleUiAssetController) {
    _titleUiAssetController->Init(_popupDisplayData->Title);
    _titleUiAssetController->SetValues();
  }
  if (_subtitleUiAssetController) {
    _subtitleUiAssetController->Init(_popupDisplayData->Subtitle);
    _subtitleUiAssetController->SetValues();
  }
  const auto& decorations = _popupDisplayData->DecorationList;
  // Decorations go to controllers by index. With three controllers and two decorations the third
  // controller gets null; with two controllers and three decorations the third decoration is not
  // used.
  for (size_t i = 0; i < _downloadableUiAssetControllers.size(); ++i) {
    const auto& controller = _downloadableUiAssetControllers[i];
    if (!controller) continue;
    controller->Init(i < decorations.size() ? decorations[i] : nullptr);
    controller->SetValues();
  }
}

void TimedOfferPopup::SetupItem(const TimedOfferItemDisplayData& display) {
  // Both stay off until OnIconLoaded, so no light or sparks surround an icon that is not there
  // yet.
  if (_imageHighlight) _imageHighlight->SetActive(false);
  if (_sparks) _sparks->SetActive(false);
  if (_titleText) {
    // The offer's own title wins and is set as a text key. Without one, a reward amount of 500
    // shows as "500", and an amount of 0 falls back to the product's Locale; both are set as plain
    // values.
    if (!display.Title || display.Title->empty()) {
      if (display.RewardAmount > 0)
        _titleText->SetTextValue(std::to_string(display.RewardAmount));
      else
        _titleText->SetTextValue(_timedOffer.Product.Locale);
    } else {
      _titleText->SetTextKey(*display.Title);
    }
  }
  if (_priceText) _priceText->SetText(_timedOffer.Product.FormattedPrice);
  if (_offerIconUiAssetController) {
    // Visuals without a placement for the icon keep the template's own.
    Engyn::Rect rect;
    Engyn::Vector3 rotation;
    if (_popupDisplayData->Image) {
      rect = _popupDisplayData->Image->Rect;
      rotation = _popupDisplayData->Image->Rotation;
    } else if (auto own = _offerIconUiAssetController->GetComponent<Engyn::RectTransform>()) {
      const Engyn::Vector2 position = own->AnchoredPosition();
      const Engyn::Vector2 size = own->SizeDelta();
      // The rect carries the anchored position and the size together: position (10, 20) with size
      // (200, 100) becomes Rect(10, 20, 200, 100).
      rect = Engyn::Rect(position.x, position.y, size.x, size.y);
    }
    // The load may finish after the popup is gone, so the callback goes through a reference it can
    // test, not a bare this.
    Engyn::Ref<TimedOfferPopup> self(this);
    _offerIconUiAssetController->Init(
        std::make_shared<DownloadableUiAsset>(display.ImageName, rect, rotation), [self] {
          if (self) self->OnIconLoaded();
        });
    _offerIconUiAssetController->SetValues();
  }
  SetupRewards(display);
}

void TimedOfferPopup::SetupRewards(const TimedOfferItemDisplayData& display) {
  size_t shown = 0;
  if (display.Reward && _rewardTemplate && _rewardsContainer) {
    const ResourcePool pool = display.Reward->Resources();
    for (const auto& [name, amount] : pool.Entries()) {
      const auto type = QPResourcesUtils::ResourceNameToType(name);
      // Skipped before `shown` moves on, so the entry leaves no gap in the row of widgets.
      if (type == QPResourcesUtils::ResourceType::NO_ADS) continue;
      // `shown` never passes the vector's size; when they are equal all widgets are in use and one
      // more has to be made.
      if (shown == _resourceWidgets.size()) {
        Engyn::Ref<SimpleResourceWidget> made =
            Engyn::Instantiate(_rewardTemplate, _rewardsContainer.Get(), false);
        if (!made) break;
        _resourceWidgets.push_back(made);
      }
      const auto& widget = _resourceWidgets[shown++];
      widget->Setup(type, name, amount, SimpleResourceWidget::Format::None);
      widget->GetSceneObject().SetActive(true);
    }
  }
  // Spare widgets are hidden, not destroyed: with three made and two filled, the third is switched
  // off and stays in the vector for reuse.
  for (size_t i = shown; i < _resourceWidgets.size(); ++i)
    if (_resourceWidgets[i]) _resourceWidgets[i]->GetSceneObject().SetActive(false);
}

void TimedOfferPopup::OnIconLoaded() {
  if (_offerIconUiAssetController && _offerIconUiAssetController->GetImage())
    _offerIconUiAssetController->GetImage()->SetEnabled(true);
  if (!_popupDisplayData) return;
  if (_imageHighlight) _imageHighlight->SetActive(_popupDisplayData->ShowLight);
  if (_sparks) _sparks->SetActive(_popupDisplayData->Sparks);
}

void TimedOfferPopup::OnBuy() {
  if (!_hasOffer || _onPurchaseSelected.Empty()) return;
  _onPurchaseSelected.Raise(_timedOffer);
}

void TimedOfferPopup::OnCountdownEnded() {
  if (!_popupController || !GetSceneObject().ActiveInHierarchy()) return;
  StartCoroutine(WhileAlive(Engyn::Ref<TimedOfferPopup>(this), CloseWhenSettled()));
}

// Dereferences _popupController, so the caller has to check it first, as CloseWhenSettled does in
// each round of its wait. A popup without a stack counts as settled once it is shown.
bool TimedOfferPopup::PopupSettled() const {
  if (_popupController->State() != Lanternfold::GUIControl::UIViewController::ViewState::Shown) return false;
  auto stack = UIStackControllerExtension::StackOf(*_popupController);
  return !stack || stack->CurrentAction() == Lanternfold::GUIControl::UIStackController::ActionType::None;
}

// A popup that hides itself while its stack is still pushing it stays stacked, hidden: an end
// that comes then (one already past when the popup opened) closes it once both are still.
Engyn::Routine TimedOfferPopup::CloseWhenSettled() {
  while (_popupController && !PopupSettled()) co_yield nullptr;
  if (_popupController) _popupController->Close();
}
