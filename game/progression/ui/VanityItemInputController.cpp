/*
 * Turns a tap on a cosmetics cell into an activation, a purchase or a subscription offer. The
 * item, its state and its unlock type arrive separately, through ModifyVisuals and the HandleData
 * overloads, and OnItemClick reads whatever was stored last. A purchase goes through a
 * confirmation popup, waits until that popup has left the stack, then asks the manager to buy.
 * From the moment the popup opens, the flow works on a Purchase value and weak references instead
 * of the cell's fields, because the cell may be rebound or destroyed meanwhile.
 */
#include "game/progression/ui/VanityItemInputController.hpp"

#include "framework/base/Format.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/model/ResourcesCost.hpp"
#include "game/progression/VanityManager.hpp"
#include "game/progression/ui/VanityConfirmationPopupController.hpp"
#include "game/progression/ui/VanityScreenController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/SubscriptionsFeatureStatus.hpp"
#include "game/store/SubscriptionsManager.hpp"
#include "game/store/ui/StorePopupController.hpp"
#include "game/store/ui/SubscriptionsReminderPopup.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using Lanternfold::GUIControl::UIStackController;

void VanityItemInputController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<VanityItemInputController>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  d.Field(&VanityItemInputController::_vanityManager, OptionalDependency());
  // Held weakly, so a cell does not keep the stack alive; each use locks it and gives up when it
  // has gone.
  d.WeakField(&VanityItemInputController::_stackController, OptionalDependency());
  d.Field(&VanityItemInputController::_subscriptionsFeatureStatus, OptionalDependency());
  d.Field(&VanityItemInputController::_subscriptionsManager, OptionalDependency());
}

// Once, at the cell's first binding: a cell is made from a template before the screen starts.
void VanityItemInputController::Init() {
  if (_initialized) return;
  _initialized = true;
  Lanternfold::Dependency::Services::Inject(*this);
  if (!_button) return;
  // Drops listeners already on the button, so that a tap runs OnItemClick once.
  _button->OnClick().RemoveAllListeners();
  _button->OnClick().AddListener(Engyn::Action<>::Bind(this, &VanityItemInputController::OnItemClick));
}

void VanityItemInputController::ModifyVisuals(const VanityListCellData& data) {
  Init();
  // State and unlock type are not read from the item here; the dispatchers deliver them through
  // HandleData.
  _item = data.Item;
}

void VanityItemInputController::HandleData(VanityItemVisualState state) {
  _itemState = state;
}

void VanityItemInputController::HandleData(VanityItem::UnlockTypes unlockType) {
  _unlockType = unlockType;
}

void VanityItemInputController::OnItemClick() {
  switch (_itemState) {
    case VanityItemVisualState::ACTIVE:
      // A tap on the item already in use is silent: no sound and no call to the manager.
      return;
    case VanityItemVisualState::UNLOCKED:
      SoundPlayer::Play("btn_main");
      ActivateItem();
      return;
    case VanityItemVisualState::LOCKED:
      SoundPlayer::Play("btn_main");
      HandleUnlockAttempt();
      return;
  }
  // Reached when the state is outside the three enumerators, hence the cast that prints its
  // number.
  Lanternfold::Base::Log::e(Lanternfold::Utils::Format("Error: Unhandled vanity item click. State {0}",
                                                       static_cast<int32_t>(_itemState)));
}

void VanityItemInputController::HandleUnlockAttempt() {
  switch (_unlockType) {
    case VanityItem::UnlockTypes::UnlockBySubscription:
      DisplaySubscriptionPopup();
      return;
    case VanityItem::UnlockTypes::UnlockByPurchase:
      DisplayPurchaseConfirmationPopup();
      return;
    default:
      // A locked item of any other unlock type cannot be obtained by a tap, so the tap is logged
      // and changes nothing.
      Lanternfold::Base::Log::e(Lanternfold::Utils::Format(
          "Error: Unhandled vanity item click. Unlock Type {0}", ::ToString(_unlockType)));
  }
}

void VanityItemInputController::ActivateItem() {
  // The cell's own state is left alone here; a new one comes back through HandleData.
  if (_vanityManager && _item) _vanityManager->ActivateItem(_item);
}

Engyn::Ref<VanityConfirmationPopupController> VanityItemInputController::Confirmation() const {
  return _confirmation.Lock();
}

void VanityItemInputController::DisplayPurchaseConfirmationPopup() {
  // One confirmation at a time: a second tap while it is up opens nothing more.
  if (Confirmation()) return;
  Engyn::Ref<UIStackController> stack = _stackController.Lock();
  if (!_vanityManager || !_item || !stack) return;
  const std::shared_ptr<ResourcesCost> cost = _vanityManager->GetPurchaseCost(*_item);
  const ResourcePool pool = cost ? cost->CostPool : ResourcePool();
  // Taken now: the cell may show another item by the time the player confirms, or be gone.
  const Purchase purchase{_vanityManager, _item, _stackController};
  // Looked up while the cell is still in place, and kept weakly so that the popup's action does
  // not hold the screen.
  Engyn::WeakRef<Engyn::Behaviour> host(WaitingHost());
  const std::string preview = GetPreviewImage();
  // Set up before it is pushed; copied first, so that its confirm action can name it.
  Engyn::Ref<VanityConfirmationPopupController> prefab = VanityConfirmationPopupController::LoadPrefab();
  Engyn::Ref<VanityConfirmationPopupController> popup =
      prefab ? UIStackControllerExtension::InstantiateAndSetup(prefab) : prefab;
  if (!popup) return;
  // Weak, so that the popup is not held by its own confirm action.
  Engyn::WeakRef<VanityConfirmationPopupController> confirmation(popup);
  popup->Init(preview, pool, [host, purchase, confirmation] {
    WaitThenPurchase(host.Lock(), confirmation.Lock(), purchase);
  });
  stack->Push(Engyn::Ref<Lanternfold::GUIControl::UIViewController>(popup), true);
  // Recorded last, so a path that returned early leaves no confirmation behind to block the next
  // tap.
  _confirmation = popup;
}

void VanityItemInputController::DisplaySubscriptionPopup() {
  Engyn::Ref<UIStackController> stack = _stackController.Lock();
  // The null tests come before the dereferences in the same condition. If one part fails,
  // including the popup declining to show, control falls through to the log.
  if (_subscriptionsManager && _subscriptionsFeatureStatus && _subscriptionsFeatureStatus->IsEnabled() &&
      stack &&
      SubscriptionsReminderPopup::TryShowSubscriptionPopup(*_subscriptionsManager, *stack,
                                                           SubscriptionsTrackingScreenSource::VANITY))
    return;
  // Subscription items are listed only once owned while the perks are off: a configuration fault.
  Lanternfold::Base::Log::e("Error: No subscription offer to show for the vanity item " +
                            (_item ? _item->Id : std::string()));
}

void VanityItemInputController::OnPurchaseConfirm(const Engyn::Ref<VanityConfirmationPopupController>& popup,
                                                  std::shared_ptr<VanityItem> item) {
  // Buys the item passed in, which need not be the one the cell shows now.
  WaitThenPurchase(WaitingHost(), popup, Purchase{_vanityManager, std::move(item), _stackController});
}

// The screen outlives a recycled cell; a cell shown without one waits itself.
Engyn::Ref<Engyn::Behaviour> VanityItemInputController::WaitingHost() {
  if (auto screen = GetSceneObject().GetComponentInParent<VanityScreenController>(true))
    return Engyn::Ref<Engyn::Behaviour>(screen);
  return Engyn::Ref<Engyn::Behaviour>(this);
}

void VanityItemInputController::WaitThenPurchase(const Engyn::Ref<Engyn::Behaviour>& host,
                                                 const Engyn::Ref<VanityConfirmationPopupController>& popup,
                                                 const Purchase& purchase) {
  Engyn::Ref<UIStackController> stack = purchase.Stack.Lock();
  // Runs once the player has confirmed: if the screen, popup or stack has gone by then, nothing is
  // bought.
  if (!host || !popup || !stack || !purchase.Manager || !purchase.Item) return;
  // The coroutine outlives this call, so it captures the purchase by value. Waiting for the popup
  // to leave also means that the shop, if needed, is not pushed while the confirmation is still on
  // the stack.
  host->StartCoroutine(WhileAlive(host, UIStackControllerExtension::InvokeWhenViewLeavesStackCoroutine(
                                            *stack, popup, [purchase] { purchase.TryPurchase(); })));
}

void VanityItemInputController::Purchase::TryPurchase() const {
  // The callbacks may run after this object has gone; the copy they capture keeps the manager and
  // the item alive.
  const Purchase self = *this;
  Manager->Purchase(
      Item, PurchaseSource, [self] { self.Manager->ActivateItem(self.Item); },
      [self] { self.DisplayShop(); });
}

void VanityItemInputController::Purchase::DisplayShop() const {
  // Locked again, since the stack may have gone while the purchase was under way.
  Engyn::Ref<UIStackController> stack = Stack.Lock();
  if (!stack) return;
  UIStackControllerExtension::InstantiateAndPushView<StorePopupController>(
      *stack, StorePopupController::LoadPrefab(),
      [](StorePopupController& store) { store.Init(StorePopupController::ShopOpeningSource::VANITY_SCREEN); },
      true);
}

void CustomTileInputController::HandleData(const std::shared_ptr<CustomTile>& tile) {
  // Kept for GetPreviewImage, which is asked only when a confirmation opens.
  if (tile) _previewImage = tile->ImageFilled;
}
