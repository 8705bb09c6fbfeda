/*
 * Shows the player's lives and sells a refill. OnStart injects the services, subscribes to life
 * changes, wires the buttons and the cost widget, and then draws the first state through Refresh,
 * which also runs on each later change. A press on the buy button goes to the cost widget, which
 * answers through OnBuySuccess or OnBuyFail. The close button sets a flag that OnDisappeared reads
 * to decide whether the stored close action runs.
 */
#include "game/map/ui/LivesPopupController.hpp"

#include <string>

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/map/ILivesConfigProvider.hpp"
#include "game/map/ILivesDataProvider.hpp"
#include "game/map/ILivesManager.hpp"
#include "game/shell/ui/CostWidget.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/ui/StorePopupController.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

using Lanternfold::GUIControl::UIStackController;

void LivesPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<LivesPopupController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&LivesPopupController::_livesManager, OptionalDependency());
  d.Field(&LivesPopupController::_livesDataProvider, OptionalDependency());
  d.Field(&LivesPopupController::_livesConfigProvider, OptionalDependency());
  d.WeakField(&LivesPopupController::_stackController, OptionalDependency());
}

Engyn::Ref<LivesPopupController> LivesPopupController::LoadTemplate() {
  return Engyn::Resources::Load<LivesPopupController>(TemplateName);
}

void LivesPopupController::OnStart() {
  UIViewController::OnStart();
  // Injection must come before the rest of OnStart: the subscription, the refill price and Refresh
  // all read the injected providers.
  Lanternfold::Dependency::Services::Inject(*this);
  if (_livesDataProvider)
    _livesUpdated = _livesDataProvider->OnLivesUpdated().Subscribe(
        Engyn::Action<>::Bind(this, &LivesPopupController::Refresh));
  if (_buyLivesButton) {
    // Clearing first leaves exactly one handler on the button, so one press cannot start two
    // purchases; it also drops listeners added elsewhere.
    _buyLivesButton->OnClick().RemoveAllListeners();
    _buyLivesButton->OnClick().AddListener(
        Engyn::Action<>::Bind(this, &LivesPopupController::OnBuyButtonPressed));
  }
  if (_closeButton) {
    _closeButton->OnClick().RemoveAllListeners();
    _closeButton->OnClick().AddListener(
        Engyn::Action<>::Bind(this, &LivesPopupController::OnCloseButtonPressed));
  }
  if (_buyLiveCostWidget)
    _buyLiveCostWidget->Init(
        _livesConfigProvider ? _livesConfigProvider->RefillCost() : nullptr, [this] { OnBuySuccess(); },
        [this] { OnBuyFail(); }, kTrackingCategory, "", "", true);
  Refresh();
}

void LivesPopupController::Refresh() {
  // A missing data provider counts as zero lives, so the popup then shows its no-lives look.
  const int64_t lives = _livesDataProvider ? _livesDataProvider->CurrentLives() : 0;
  // The look depends on having at least one life, not on being full: with 2 of 5 lives the buy
  // button is hidden, yet the latch below is still reset because 2 < 5.
  const bool has = lives > 0;
  if (_livesIcon) _livesIcon->GetSceneObject().SetActive(has);
  if (_noLivesIcon) _noLivesIcon->GetSceneObject().SetActive(!has);
  if (_buyLivesLabel) _buyLivesLabel->GetSceneObject().SetActive(!has);
  if (_buyLivesButton) _buyLivesButton->GetSceneObject().SetActive(!has);
  if (_popupTitle) _popupTitle->SetTextKey(has ? kGetLivesKey : kNoLivesKey);
  if (_liveCountSubTitle) _liveCountSubTitle->SetTextKey(has ? kCurrentHaveKey : kNoLivesKey);
  if (_livesAmountLabel) _livesAmountLabel->SetText(std::to_string(lives));
  // A refill bought latches the price; lives lost since offer it again.
  if (_buyLiveCostWidget && _livesDataProvider && lives < _livesDataProvider->MaxLives())
    _buyLiveCostWidget->ResetLatch();
}

void LivesPopupController::OnBuyButtonPressed() {
  if (!_livesDataProvider || !_buyLiveCostWidget) return;
  // Checked again at the press, since the lives may have filled up after the last Refresh; at the
  // maximum, nothing is charged.
  if (_livesDataProvider->CurrentLives() < _livesDataProvider->MaxLives())
    _buyLiveCostWidget->OnButtonPressed();
}

void LivesPopupController::OnBuySuccess() {
  // The view is not redrawn here; that is left to the OnLivesUpdated subscription.
  if (_livesManager) _livesManager->FillLives(LivesChangeSource::GoldPurchase);
}

void LivesPopupController::OnBuyFail() {
  Engyn::Ref<StorePopupController> store = StorePopupController::LoadPrefab();
  Engyn::Ref<UIStackController> stack = _stackController.Lock();
  if (!stack || !store) {
    Lanternfold::Base::Log::e(StoreNotShownText, this);
    return;
  }
  UIStackControllerExtension::InstantiateAndPushView<StorePopupController>(
      *stack, store,
      [](StorePopupController& popup) { popup.Init(StorePopupController::ShopOpeningSource::LIVES_POPUP); });
}

void LivesPopupController::OnCloseButtonPressed() {
  // Set before Close, so OnDisappeared finds the flag even if closing reaches it at once.
  _manualClosing = true;
  Close();
}

void LivesPopupController::OnDisappeared() {
  UIViewController::OnDisappeared();
  if (!_manualClosing) return;
  _manualClosing = false;
  // The action is moved out before it runs, so it fires once at most, and a new one set by Init
  // during the call is not overwritten.
  if (auto onClose = std::exchange(_onClose, nullptr)) onClose();
}

void LivesPopupController::OnDestroyed() {
  UIViewController::OnDestroyed();
  // Ends the subscription, whose callback is bound to this object.
  _livesUpdated.Reset();
}
