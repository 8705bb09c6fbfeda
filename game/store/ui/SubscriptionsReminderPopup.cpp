/*
 * Offers one subscription product for sale and hands the purchase to the blocker. The static
 * openers get a product id from the manager, Push makes the view, and Init looks the id up among
 * the provider's products. Its result, _hasProduct, steers the rest: OnAppearing takes the popup
 * away without a product, OnStart fills the texts only with one, and OnPressPurchase ignores
 * presses without one. Init therefore has to run before the popup appears.
 */
#include "game/store/ui/SubscriptionsReminderPopup.hpp"

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/GameStoreTrackingSource.hpp"
#include "game/store/IGameProductProvider.hpp"
#include "game/store/IGameStorePurchaseHandler.hpp"
#include "game/store/StoreModel.hpp"
#include "game/store/SubscriptionsManager.hpp"
#include "platform/engyn/assets/Resources.hpp"

using Lanternfold::GUIControl::UIStackController;
using Lanternfold::Locale::LocalizedTextMesh;
using Lanternfold::Locale::LocalizeTextKey;

namespace {

// An empty id is the manager's way of saying there is nothing to offer, and gives an empty
// reference with no view made. The callback captures its own copy of the id, so it doesn't depend
// on the caller's string.
Engyn::Ref<SubscriptionsReminderPopup> Push(UIStackController& stack, const std::string& productId) {
  if (productId.empty()) return {};
  return UIStackControllerExtension::InstantiateAndPushView<SubscriptionsReminderPopup>(
      stack, SubscriptionsReminderPopup::LoadPrefab(),
      [productId](SubscriptionsReminderPopup& popup) { popup.Init(nullptr, productId); });
}

void ShowKey(const Engyn::Ref<LocalizedTextMesh>& label, LocalizeTextKey key) {
  if (label) label->SetLocalizedTextKey(std::make_shared<LocalizeTextKey>(std::move(key)));
}

// The label's own key from the template, with one number.
void ShowCount(const Engyn::Ref<LocalizedTextMesh>& label, int64_t count) {
  // The label is checked here although ShowKey checks it too, because StoredKey is read before
  // ShowKey is entered.
  if (label) ShowKey(label, LocalizeTextKey(label->StoredKey()).AddParamValue(count));
}

}  // namespace

void SubscriptionsReminderPopup::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<SubscriptionsReminderPopup>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  // All five are optional and may be null. Without the provider Init finds no product, without the
  // store model the offer counts as not free, and without the manager the texts stay as the
  // template has them.
  d.Field(&SubscriptionsReminderPopup::_subscriptionsManager, OptionalDependency());
  d.Field(&SubscriptionsReminderPopup::_productProvider, OptionalDependency());
  d.Field(&SubscriptionsReminderPopup::_purchaseHandler, OptionalDependency());
  d.Field(&SubscriptionsReminderPopup::_storeModel, OptionalDependency());
  d.Field(&SubscriptionsReminderPopup::_boundStack, OptionalDependency());
}

Engyn::Ref<SubscriptionsReminderPopup> SubscriptionsReminderPopup::LoadPrefab() {
  return Engyn::Resources::Load<SubscriptionsReminderPopup>(TemplateName);
}

Engyn::Ref<SubscriptionsReminderPopup> SubscriptionsReminderPopup::TryShowSubscriptionPopup(
    SubscriptionsManager& manager, UIStackController& stack, SubscriptionsTrackingScreenSource source) {
  return Push(stack, manager.TryOpenSubscriptionOffer(source));
}

Engyn::Ref<SubscriptionsReminderPopup> SubscriptionsReminderPopup::TryShowPurchaseReminder(
    SubscriptionsManager& manager, UIStackController& stack) {
  return Push(stack, manager.TryTakePurchaseReminder());
}

void SubscriptionsReminderPopup::Init(std::function<void()> onClose, const std::string& shopOfferId) {
  _onClose = std::move(onClose);
  // Injected here because the lookup below needs the provider at once.
  Lanternfold::Dependency::Services::Inject(*this);
  // Reset first, so a second Init with an unknown id doesn't keep the earlier success.
  // _productData isn't cleared, so it may be relied on only while _hasProduct is true.
  _hasProduct = false;
  if (!_productProvider) return;
  for (const auto& data : _productProvider->ProductData())
    if (data.Product.Id == shopOfferId) {
      // A copy, so the popup doesn't depend on the provider's list afterwards. The first product
      // with a matching id wins.
      _productData = data;
      _hasProduct = true;
      return;
    }
}

// The stack that holds it, else the bound one.
Engyn::Ref<UIStackController> SubscriptionsReminderPopup::Stack() {
  if (auto holder = UIStackControllerExtension::StackOf(*this)) return holder;
  return _boundStack ? Engyn::Ref<UIStackController>(_boundStack.get()) : Engyn::Ref<UIStackController>();
}

void SubscriptionsReminderPopup::OnAwake() {
  UIViewController::OnAwake();
  if (_closeButton) {
    _closeButton->OnClick().RemoveAllListeners();
    _closeButton->OnClick().AddListener(
        Engyn::Action<>::Bind(this, &SubscriptionsReminderPopup::OnPressClose));
  }
  if (_purchaseButton) {
    _purchaseButton->OnClick().RemoveAllListeners();
    _purchaseButton->OnClick().AddListener(
        Engyn::Action<>::Bind(this, &SubscriptionsReminderPopup::OnPressPurchase));
  }
}

void SubscriptionsReminderPopup::OnAppearing() {
  UIViewController::OnAppearing();
  // The check waits until now because the popup has to be on its stack before it can be removed
  // from it.
  if (_hasProduct) return;
  Lanternfold::Base::Log::e(MissingProductError);
  auto stack = Stack();
  // Off the stack (which destroys it), so the view under it is shown again; a copy on no stack
  // is only hidden: its maker still holds it.
  if (!stack || !stack->RemoveScreen(Engyn::Ref<UIViewController>(this))) HideImmediate(false);
}

void SubscriptionsReminderPopup::OnStart() {
  UIViewController::OnStart();
  // Both are needed: the price comes from the product, the daily amounts from the manager's
  // config.
  if (_hasProduct && _subscriptionsManager) FillTexts();
}

// Looks up the product's subscription entry by id. No store model or no entry counts as no free
// period, so the plain price texts are used.
bool SubscriptionsReminderPopup::FreePeriod() const {
  if (!_storeModel) return false;
  const SubscriptionConfig* config = _storeModel->Subscriptions.Get(_productData.Product.Id);
  return config && config->FreePeriod;
}

void SubscriptionsReminderPopup::FillTexts() {
  // Read once, so the price line and the button agree: when true they use
  // "subscription_price_period_free" and "subscription_purchase_period_free", otherwise the keys
  // without "_free".
  const bool free = FreePeriod();
  ShowKey(_priceText, LocalizeTextKey(free ? "subscription_price_period_free" : "subscription_price_period")
                          .AddParamText(_productData.Product.FormattedPrice));
  const SubscriptionsConfig& config = _subscriptionsManager->Config();
  ShowCount(_coinsText, config.DailyRewards.Get("gold"));
  // Both kinds of hint share one label: 2 of "hint_power_up" and 1 of "super_hint_power_up" are
  // shown as 3.
  ShowCount(_hintsText,
            config.DailyRewards.Get("hint_power_up") + config.DailyRewards.Get("super_hint_power_up"));
  ShowCount(_spinsText, config.ExtraDailySpinTicket);
  ShowKey(_subscribeText,
          LocalizeTextKey(free ? "subscription_purchase_period_free" : "subscription_purchase"));
}

void SubscriptionsReminderPopup::OnPressClose() {
  if (_closing) return;
  // Set before the action runs, so an action that calls Close comes back here and returns instead
  // of running twice.
  _closing = true;
  if (auto onClose = std::move(_onClose)) onClose();
  // Calls the base directly, since this class's Close is only another way into this method.
  UIViewController::Close();
  SoundPlayer::Play("btn_close");
}

// Once: the blocker takes this popup's place.
void SubscriptionsReminderPopup::OnPressPurchase() {
  if (_purchasing || _closing || !_hasProduct) return;
  auto stack = Stack();
  if (!stack) return;
  // Set only once a stack is found, so a press that found none can be tried again.
  _purchasing = true;
  // The handler and the id are copied to locals because the call below replaces this popup, and
  // its members may go with it while the purchase is being started.
  std::shared_ptr<IGameStorePurchaseHandler> handler = _purchaseHandler;
  const std::string productId = _productData.Product.Id;
  PurchaseBlockerController::SwitchTopAndBuy(stack, _purchaseBlockerPrefab, handler, productId,
                                             GameStoreTrackingSource::SubscriptionsReminderPopup, {});
}
