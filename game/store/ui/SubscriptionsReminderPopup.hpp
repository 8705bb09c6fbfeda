/*
 * Declares the popup that sells a subscription, with its template parts, its services and the
 * flags that guard its buttons. The labels, buttons and blocker prefab come through Fields, the
 * services through DescribeDependencies when Init injects them. Init also settles the product,
 * which the texts and the purchase both depend on. The public accessors only read this state; the
 * presses and the view's lifecycle methods change it.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/store/ProductData.hpp"
#include "game/store/SubscriptionsTrackingScreenSource.hpp"
#include "game/store/ui/PurchaseBlockerController.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Ref.hpp"

// Declared only, as these are held through shared_ptr, which accepts an incomplete type here. The
// source file includes their headers to use them.
class IGameProductProvider;
class IGameStorePurchaseHandler;
class StoreModel;
class SubscriptionsManager;

// The subscription offer: its price, what a subscriber gets each day, and a purchase through
// the blocker. Opened from the shop, the cosmetics or the purchase reminder.
class SubscriptionsReminderPopup : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(SubscriptionsReminderPopup, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "SubscriptionsReminderPopup";
  // Logged by OnAppearing when Init found no product for the id it was given.
  static constexpr const char* MissingProductError =
      "Error when showing SubscriptionsReminderPopup: Product doesnt exist";

  // Visits the base's fields first, then this class's own. The strings are the names the visitor
  // sees, so renaming a member is harmless while its string stays the same.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_priceText", _priceText);
    v("_subscribeText", _subscribeText);
    v("_purchaseBlockerPrefab", _purchaseBlockerPrefab);
    v("_coinsText", _coinsText);
    v("_hintsText", _hintsText);
    v("_spinsText", _spinsText);
    v("_purchaseButton", _purchaseButton);
    v("_closeButton", _closeButton);
  }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<SubscriptionsReminderPopup>& d);

  static Engyn::Ref<SubscriptionsReminderPopup> LoadPrefab();
  // The offer tracked as opened from `source` and pushed on the stack; none when no subscription
  // product is on sale.
  static Engyn::Ref<SubscriptionsReminderPopup> TryShowSubscriptionPopup(
      SubscriptionsManager& manager, Lanternfold::GUIControl::UIStackController& stack,
      SubscriptionsTrackingScreenSource source);
  // The offer for the purchase reminder, when one is due (which moves the next one on).
  static Engyn::Ref<SubscriptionsReminderPopup> TryShowPurchaseReminder(
      SubscriptionsManager& manager, Lanternfold::GUIControl::UIStackController& stack);

  // `onClose` may be null, and both static openers pass null. `shopOfferId` is compared with the
  // Product.Id of each product, and no match leaves HasProduct false.
  void Init(std::function<void()> onClose, const std::string& shopOfferId);
  void OnPressClose();
  void OnPressPurchase();
  // Closing through the view interface takes the same path as the close button, so the close
  // action runs either way.
  void Close() override { OnPressClose(); }

  // False until Init has found the product.
  bool HasProduct() const { return _hasProduct; }
  // Describes the offer only while HasProduct is true; before that it is a default value or the
  // product of an earlier Init.
  const ::ProductData& Product() const { return _productData; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& PriceText() const { return _priceText; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& SubscribeText() const { return _subscribeText; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& CoinsText() const { return _coinsText; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& HintsText() const { return _hintsText; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& SpinsText() const { return _spinsText; }
  const Engyn::Ref<Engyn::Button>& PurchaseButton() const { return _purchaseButton; }
  const Engyn::Ref<Engyn::Button>& CloseButton() const { return _closeButton; }

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnAppearing() override;

 private:
  void FillTexts();
  // Call only with a product set, since the lookup uses its id.
  bool FreePeriod() const;
  // Empty when the popup is on no stack and none was injected; callers have to check.
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> Stack();

  // Moved out by the first close, which is the only place that runs it.
  std::function<void()> _onClose;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _priceText;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _subscribeText;
  ::ProductData _productData;
  bool _hasProduct = false;
  // The view that replaces this one on the stack when a purchase starts.
  Engyn::Ref<PurchaseBlockerController> _purchaseBlockerPrefab;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _coinsText;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _hintsText;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _spinsText;
  Engyn::Ref<Engyn::Button> _purchaseButton;
  Engyn::Ref<Engyn::Button> _closeButton;
  std::shared_ptr<SubscriptionsManager> _subscriptionsManager;
  std::shared_ptr<IGameProductProvider> _productProvider;
  std::shared_ptr<IGameStorePurchaseHandler> _purchaseHandler;
  std::shared_ptr<StoreModel> _storeModel;
  // The fallback for Stack, used when no stack holds this popup.
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _boundStack;
  // Neither this flag nor _purchasing is ever set back to false, so an instance serves for one
  // close and one purchase, and a new offer needs a new popup.
  bool _closing = false;
  bool _purchasing = false;
};
