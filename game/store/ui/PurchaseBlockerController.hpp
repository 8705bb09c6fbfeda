#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/store/IGameStorePurchaseHandler.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

// The cover shown on top of the stack while a purchase runs. It starts the purchase once it has
// appeared, and gives way to the outcome of its own product: the reward popup, the store error,
// or nothing after a cancel.
class PurchaseBlockerController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(PurchaseBlockerController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "PurchaseBlocker";
  // With no outcome after this long (real time) the blocker gives up with the error popup.
  static constexpr float kOutcomeTimeoutSeconds = 120.f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_successPopupPrefab", _successPopupPrefab);
  }

  static Engyn::Ref<PurchaseBlockerController> LoadPrefab();

  // A blocker from `prefab` takes the top's place and buys `productId` from `source` once it has
  // appeared; `onFinishPurchase` (may be empty) runs when it gives way.
  static void SwitchTopAndBuy(const Engyn::Ref<Lanternfold::GUIControl::UIStackController>& stack,
                              const Engyn::Ref<PurchaseBlockerController>& prefab,
                              std::shared_ptr<IGameStorePurchaseHandler> handler,
                              const std::string& productId, GameStoreTrackingSource source,
                              std::function<void()> onFinishPurchase);

  // Outcomes of other products are ignored: a store may deliver an earlier purchase again while
  // this one runs. An empty id hears every product.
  void Init(std::shared_ptr<IGameStorePurchaseHandler> purchaseHandler,
            Engyn::Ref<Lanternfold::GUIControl::UIStackController> stackController,
            std::function<void()> startPurchase, std::function<void()> onFinishPurchase,
            std::string productId);

  bool Hiding() const { return _hiding; }
  const std::string& ProductId() const { return _productId; }

  // Products whose success came after their blocker had timed out, oldest first; taken (and
  // forgotten) by the next store opening, which shows their rewards.
  static std::vector<std::string> TakeLateRewards();

  // The store's error popup in the top's place (or pushed, when the stack is empty).
  static void ShowStoreError(Lanternfold::GUIControl::UIStackController& stack);

 protected:
  void OnAppeared() override;
  void OnDisappeared() override;
  void OnDestroyed() override;

 private:
  void OnSuccess(const std::string& productId);
  void OnFailure(const std::string& productId);
  void OnCancel(const std::string& productId);
  bool TakeOutcome(const std::string& productId);
  void ShowError();
  Engyn::Routine WaitForOutcome();
  void StopListening();

  bool _hiding = false;
  std::function<void()> _onFinishPurchase;
  std::shared_ptr<IGameStorePurchaseHandler> _purchaseHandler;
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> _stackController;
  std::function<void()> _startPurchase;
  Engyn::Ref<RewardInstantPopupController> _successPopupPrefab;
  std::string _productId;
  bool _started = false;
  bool _finished = false;
  Engyn::Subscription _success, _cancel, _failure;
};
