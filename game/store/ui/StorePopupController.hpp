#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/utils/EnumUtils.hpp"
#include "game/ads-notifications/ui/ShopAdsPopupController.hpp"
#include "game/store/ProductData.hpp"
#include "game/store/ui/PurchaseBlockerController.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::Connectivity {
class ISessionWatcher;
}
class IGameProductProvider;
class IGameStorePurchaseHandler;
class IStorePurchaser;
class IVideoAdsDataProvider;
class RewardedAdsManager;
class StoreScrollList;
class TrackingManager;

// The store popup (and, from its own template, the offer popup): the player picks a product,
// the popup gives way to the purchase blocker; closed without a pick it may offer a video.
class StorePopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(StorePopupController, (Lanternfold::GUIControl::UIViewController))
 public:
#define MG_SHOP_OPENING_SOURCE_VALUES(X) \
  X(TOP_BAR, 0)                          \
  X(POWER_UP_BUTTON, 1)                  \
  X(LIVES_POPUP, 2)                      \
  X(TIMED_OFFER_BUTTON, 3)               \
  X(ON_LEVEL_START, 4)                   \
  X(TIMED_OFFER_POPUP, 5)                \
  X(VANITY_SCREEN, 6)                    \
  X(PAY_OR_VIDEO, 7)
  ORLATH_DESCRIBED_NESTED_ENUM(ShopOpeningSource, int32_t, MG_SHOP_OPENING_SOURCE_VALUES)
#undef MG_SHOP_OPENING_SOURCE_VALUES

  static constexpr const char* TemplateName = "StorePopup";
  static constexpr const char* OfferTemplateName = "OfferPopup";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_buyerComponent", _buyerComponent);
    v("_purchaseBlockerPrefab", _purchaseBlockerPrefab);
    v("_shopAdsPrefab", _shopAdsPrefab);
    v("_closeButton", _closeButton);
  }

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<StorePopupController>& d);

  // The controller of the "StorePopup" template; none when the template or its controller is
  // missing.
  static Engyn::Ref<StorePopupController> LoadPrefab();
  // The same for the offer variant, "OfferPopup".
  static Engyn::Ref<StorePopupController> LoadOfferPrefab();
  // A copy pushed on the screen stack (the bound one, else the scene's screens) and set up with
  // the opening source; none without a stack or template.
  static Engyn::Ref<StorePopupController> Open(ShopOpeningSource openingSource);

  // Records why the store was opened and tracks the opening ("controller.open").
  void Init(ShopOpeningSource openingSource);
  // None until Init.
  const ShopOpeningSource* OpeningSource() const {
    return _hasSource ? &_openingSource : nullptr;
  }
  const Engyn::Ref<Engyn::Button>& CloseButton() const {
    return _closeButton;
  }
  const Engyn::Ref<StoreScrollList>& ScrollList() const {
    return _storeScrollList;
  }
  bool ShowAdsPopup() const {
    return _showAdsPopup;
  }

  // Plays "btn_close", hides the popup, then raises OnClose.
  void Close() override;
  // Scrolls the store list to the product's row.
  void ScrollTo(const std::string& id);
  // Gives the top of the stack to a purchase blocker for the product.
  void OnPurchaseSelected(const ProductData& productData);

  Engyn::Event<> OnClose;
  Engyn::Event<> OnFinishAppearing;
  Engyn::Event<> OnFinishPurchase;

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnAppearing() override;
  void OnAppeared() override;
  void OnDisappeared() override;

 private:
  void Resolve();
  void ShowStoreError();
  void TryShowAdsPopup();
  bool CanShowAdsPopup() const;
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> Stack();

  Engyn::Ref<Engyn::SceneObject> _buyerComponent;
  Engyn::Ref<PurchaseBlockerController> _purchaseBlockerPrefab;
  Engyn::Ref<ShopAdsPopupController> _shopAdsPrefab;
  Engyn::Ref<Engyn::Button> _closeButton;
  std::shared_ptr<RewardedAdsManager> _adsManager;
  std::shared_ptr<IGameStorePurchaseHandler> _purchaseHandler;
  bool _showAdsPopup = true;
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> _stackController;
  Engyn::Ref<IStorePurchaser> _storePurchaser;
  Engyn::Ref<StoreScrollList> _storeScrollList;

  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _boundStack;
  std::shared_ptr<Lanternfold::Connectivity::ISessionWatcher> _sessionWatcher;
  std::shared_ptr<IGameProductProvider> _productProvider;
  std::shared_ptr<IVideoAdsDataProvider> _videoAdsData;
  std::shared_ptr<TrackingManager> _tracking;
  Engyn::Subscription _purchaserListening;
  bool _listeningToPurchaser = false;
  ShopOpeningSource _openingSource = ShopOpeningSource::TOP_BAR;
  bool _hasSource = false;
  bool _resolved = false;
  bool _closing = false;
  bool _errorShown = false;
};
