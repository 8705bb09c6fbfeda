/*
 * Covers the screen while a store purchase runs and replaces itself with the reward, the store
 * error or nothing, depending on the outcome. Init subscribes to the handler, OnAppeared starts
 * the timeout and the purchase, and the first matching success, failure, cancel or timeout wins by
 * setting _hiding. OnDisappeared then runs the caller's finish action once. Successes that come
 * after the timeout are collected in a list shared by all blockers, which TakeLateRewards empties.
 */
#include "game/store/ui/PurchaseBlockerController.hpp"

#include <utility>

#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Yield.hpp"

namespace {

// Late successes of timed-out purchases: the handler grants them; the next store shows them.
struct LateRewards {
  std::vector<std::string> Pending;
  // Kept here and not in the blocker, because these subscriptions must outlast it.
  std::vector<Engyn::Subscription> Listening;
};
LateRewards& Late() {
  static LateRewards late;
  return late;
}

}  // namespace

void PurchaseBlockerController::SwitchTopAndBuy(
    const Engyn::Ref<Lanternfold::GUIControl::UIStackController>& stack,
    const Engyn::Ref<PurchaseBlockerController>& prefab, std::shared_ptr<IGameStorePurchaseHandler> handler,
    const std::string& productId, GameStoreTrackingSource source, std::function<void()> onFinishPurchase) {
  if (!stack) return;
  // The purchase is only packed into a callback here; it starts when the blocker has appeared, not
  // during this call. The callbacks hold copies of their values, so the caller's arguments need
  // not live that long.
  UIStackControllerExtension::InstantiateAndSwitchTopView<PurchaseBlockerController>(
      *stack, prefab,
      [handler, stack, productId, source,
       onFinish = std::move(onFinishPurchase)](PurchaseBlockerController& blocker) {
        blocker.Init(
            handler, stack,
            [handler, productId, source] {
              if (handler) handler->StartPurchase(productId, source, nullptr);
            },
            onFinish, productId);
      });
}

Engyn::Ref<PurchaseBlockerController> PurchaseBlockerController::LoadPrefab() {
  return Engyn::Resources::Load<PurchaseBlockerController>(TemplateName);
}

std::vector<std::string> PurchaseBlockerController::TakeLateRewards() {
  // Leaves an empty list behind, so each late product is handed out once.
  return std::exchange(Late().Pending, {});
}

void PurchaseBlockerController::ShowStoreError(Lanternfold::GUIControl::UIStackController& stack) {
  auto setup = [](ConfirmationPopupController& popup) {
    popup.SetTitleAndDescription("shop_error_title", "shop_error_message")
        .SetConfirmationCallback(nullptr, "shop_error_ok");
  };
  // With no view on the stack there is no top to switch, so the popup is pushed instead.
  if (stack.Stack().empty())
    UIStackControllerExtension::InstantiateAndPushView<ConfirmationPopupController>(
        stack, ConfirmationPopupController::LoadTemplate(), setup);
  else
    UIStackControllerExtension::InstantiateAndSwitchTopView<ConfirmationPopupController>(
        stack, ConfirmationPopupController::LoadTemplate(), setup);
}

void PurchaseBlockerController::Init(std::shared_ptr<IGameStorePurchaseHandler> purchaseHandler,
                                     Engyn::Ref<Lanternfold::GUIControl::UIStackController> stackController,
                                     std::function<void()> startPurchase,
                                     std::function<void()> onFinishPurchase, std::string productId) {
  // Comes first because a null handler returns early below, and the old handler's subscriptions
  // would otherwise stay.
  StopListening();
  _purchaseHandler = std::move(purchaseHandler);
  _stackController = std::move(stackController);
  _startPurchase = std::move(startPurchase);
  _onFinishPurchase = std::move(onFinishPurchase);
  _productId = std::move(productId);
  _hiding = false;
  if (!_purchaseHandler) return;
  _success = _purchaseHandler->OnPurchaseSuccess().Subscribe(
      [this](const std::string& id, const std::string&) { OnSuccess(id); });
  _cancel = _purchaseHandler->OnPurchaseCancel().Subscribe(
      [this](const std::string& id, const std::string&) { OnCancel(id); });
  _failure = _purchaseHandler->OnPurchaseFailure().Subscribe(
      [this](const std::string& id, const std::string&) { OnFailure(id); });
}

void PurchaseBlockerController::OnAppeared() {
  UIViewController::OnAppeared();
  // The view may appear more than once, for instance after being covered; the flag keeps that from
  // buying again.
  if (_started) return;
  _started = true;
  // The wait is started before the purchase, and Init has already subscribed, so an outcome raised
  // inside the start call is still received.
  StartCoroutine(WaitForOutcome());
  if (_startPurchase) _startPurchase();
}

Engyn::Routine PurchaseBlockerController::WaitForOutcome() {
  co_yield Engyn::WaitForSecondsRealtime{kOutcomeTimeoutSeconds};
  // An outcome came in time and has already chosen the next view.
  if (_hiding) co_return;
  _hiding = true;
  StopListening();
  // The handler still grants a success that comes later; the next store opening shows it.
  if (_purchaseHandler) {
    // Copied because the subscription may fire after this blocker is gone, so its callback must
    // not use the blocker.
    const std::string id = _productId;
    Late().Listening.push_back(_purchaseHandler->OnPurchaseSuccess().Subscribe(
        [id, done = std::make_shared<bool>(false)](const std::string& product, const std::string&) {
          // Only the first matching success is recorded; the flag is shared so that copies of the
          // callback agree on it. An empty id accepts any product.
          if (*done || (!id.empty() && product != id)) return;
          *done = true;
          Late().Pending.push_back(product);
        }));
  }
  ShowError();
}

// Claims the outcome for the caller. While waiting for "a", a report for "b" is refused and the
// wait goes on; after one accepted report, all later ones are refused. An empty _productId accepts
// any product.
bool PurchaseBlockerController::TakeOutcome(const std::string& productId) {
  if (_hiding) return false;
  if (!_productId.empty() && productId != _productId) return false;
  _hiding = true;
  return true;
}

void PurchaseBlockerController::OnSuccess(const std::string& productId) {
  if (!TakeOutcome(productId)) return;
  // Without a stack there is nowhere to show the reward, so the blocker only hides.
  if (!_stackController) {
    Hide();
    return;
  }
  UIStackControllerExtension::InstantiateAndSwitchTopView<RewardInstantPopupController>(
      *_stackController, _successPopupPrefab,
      [productId](RewardInstantPopupController& popup) { popup.Init(productId, nullptr); });
}

void PurchaseBlockerController::OnFailure(const std::string& productId) {
  if (!TakeOutcome(productId)) return;
  ShowError();
}

void PurchaseBlockerController::OnCancel(const std::string& productId) {
  if (!TakeOutcome(productId)) return;
  Hide();
}

void PurchaseBlockerController::ShowError() {
  if (!_stackController) {
    Hide();
    return;
  }
  ShowStoreError(*_stackController);
}

void PurchaseBlockerController::OnDisappeared() {
  UIViewController::OnDisappeared();
  // Disappearing without an outcome, such as being covered while the purchase runs, must not count
  // as finished.
  if (_finished || !_hiding) return;
  _finished = true;
  // The action is moved out of the member before it runs, so a nested call finds it empty and its
  // captures are released afterwards.
  if (auto finish = std::exchange(_onFinishPurchase, nullptr)) finish();
}

void PurchaseBlockerController::OnDestroyed() {
  // The callbacks hold a plain this, so they must be dropped before the object goes.
  StopListening();
  UIViewController::OnDestroyed();
}

void PurchaseBlockerController::StopListening() {
  _success.Reset();
  _cancel.Reset();
  _failure.Reset();
}
