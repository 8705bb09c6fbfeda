/*
 * Runs the store popup from opening to leaving. Open pushes a copy of the template on a screen
 * stack and Init records the source. OnStart then either shows the store error or loads a rewarded
 * video and presents late rewards. A product picked in the list reaches OnPurchaseSelected, which
 * hands the top of the stack to the purchase blocker. When the popup is hidden for good, a video
 * popup may follow, unless _showAdsPopup was cleared by an error or a pick. Services and the stack
 * are looked up on demand and then kept.
 */
#include "game/store/ui/StorePopupController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "game/ads-notifications/IVideoAdsDataProvider.hpp"
#include "game/ads-notifications/RewardedAdsManager.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/model/RootServices.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/IGameProductProvider.hpp"
#include "game/store/IGameStorePurchaseHandler.hpp"
#include "game/store/ui/IStorePurchaser.hpp"
#include "game/store/ui/StoreScrollList.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using Lanternfold::GUIControl::UIStackController;

void StorePopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<StorePopupController>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  // All services are optional, so any of these fields may be null after injection. The methods
  // below test a service before calling it.
  d.Field(&StorePopupController::_purchaseHandler, OptionalDependency());
  d.Field(&StorePopupController::_boundStack, OptionalDependency());
  d.Field(&StorePopupController::_sessionWatcher, OptionalDependency());
  d.Field(&StorePopupController::_productProvider, OptionalDependency());
  d.Field(&StorePopupController::_videoAdsData, OptionalDependency());
  d.Field(&StorePopupController::_tracking, OptionalDependency());
  d.Field(&StorePopupController::_adsManager, OptionalDependency());
}

Engyn::Ref<StorePopupController> StorePopupController::LoadPrefab() {
  return Engyn::Resources::Load<StorePopupController>(TemplateName);
}

Engyn::Ref<StorePopupController> StorePopupController::LoadOfferPrefab() {
  return Engyn::Resources::Load<StorePopupController>(OfferTemplateName);
}

Engyn::Ref<StorePopupController> StorePopupController::Open(ShopOpeningSource openingSource) {
  Engyn::Ref<UIStackController> stack;
  if (auto bound = RootServices::TryResolve<UIStackController>())
    stack = Engyn::Ref<UIStackController>(bound.get());
  if (!stack) stack = Engyn::SceneObject::FindFirstComponent<Lanternfold::GUIControl::ScreensController>();
  if (!stack) return {};
  return UIStackControllerExtension::InstantiateAndPushView<StorePopupController>(
      *stack, LoadPrefab(), [openingSource](StorePopupController& store) { store.Init(openingSource); });
}

void StorePopupController::Resolve() {
  if (_resolved) return;
  // Init, OnStart and OnPurchaseSelected all call this, so whichever runs first does the injection
  // and the later calls return at once.
  _resolved = true;
  Lanternfold::Dependency::Services::Inject(*this);
}

Engyn::Ref<UIStackController> StorePopupController::Stack() {
  // Only a stack that was found is kept; after a failed search the next call tries again. The
  // bound stack wins over the one looked up from this view, and that choice then holds for the
  // popup's life.
  if (_stackController) return _stackController;
  if (_boundStack) _stackController = Engyn::Ref<UIStackController>(_boundStack.get());
  if (!_stackController) _stackController = UIStackControllerExtension::StackOf(*this);
  return _stackController;
}

void StorePopupController::Init(ShopOpeningSource openingSource) {
  _openingSource = openingSource;
  _hasSource = true;
  // Must come before the test of _tracking, which is null until injection; otherwise the opening
  // would go untracked.
  Resolve();
  // The name itself, lowered by the event: the capitals rule would make "top__bar" of TOP_BAR.
  if (_tracking)
    _tracking->Screens.OpenController(
        "store", Lanternfold::Utils::EnumUtils<ShopOpeningSource>::GetName(openingSource));
}

void StorePopupController::OnAwake() {
  UIViewController::OnAwake();
  // OnAppearing subscribes to this purchaser and ScrollTo uses this list. Without the buyer
  // component both stay null and those methods skip their work.
  if (_buyerComponent) {
    _storePurchaser = _buyerComponent->GetComponent<IStorePurchaser>();
    _storeScrollList = _buyerComponent->GetComponent<StoreScrollList>();
  }
  if (_closeButton) {
    // Cleared first, so that one click leads to Close alone.
    _closeButton->OnClick().RemoveAllListeners();
    _closeButton->OnClick().AddListener(Engyn::Action<>::Bind(this, &StorePopupController::Close));
  }
}

void StorePopupController::OnStart() {
  UIViewController::OnStart();
  Resolve();
  // Called for its side effect: it fills _stackController, which ShowStoreError and the late
  // rewards below read directly.
  Stack();
  const bool offline =
      _sessionWatcher && _sessionWatcher->Session() == Lanternfold::Connectivity::SessionMode::Offline;
  // A view made without the store's services (no product provider bound) has nothing to judge.
  if (offline || (_productProvider && _productProvider->ProductData().empty())) {
    // Returning here also skips loading the video and taking the late rewards.
    ShowStoreError();
    return;
  }
  if (_adsManager) _adsManager->LoadRewardedVideo(AdsSource::StorePopup);
  // A success that came after its blocker gave up was granted by the handler; show it now.
  if (_stackController)
    for (const auto& productId : PurchaseBlockerController::TakeLateRewards())
      UIStackControllerExtension::InstantiateAndPushView<RewardInstantPopupController>(
          *_stackController, RewardInstantPopupController::LoadTemplate(),
          [productId](RewardInstantPopupController& popup) { popup.Init(productId, nullptr); }, false);
}

void StorePopupController::ShowStoreError() {
  // Keeps the video popup from being offered when the player leaves after an error.
  _showAdsPopup = false;
  _errorShown = true;
  if (_stackController) PurchaseBlockerController::ShowStoreError(*_stackController);
}

void StorePopupController::OnAppearing() {
  UIViewController::OnAppearing();
  // The popup can appear more than once, and the flag keeps it to one subscription, so that a pick
  // is not handled twice.
  if (_storePurchaser && !_listeningToPurchaser) {
    _listeningToPurchaser = true;
    _purchaserListening = _storePurchaser->OnPurchaseSelected().Subscribe(
        [this](const ProductData& productData) { OnPurchaseSelected(productData); });
  }
}

void StorePopupController::OnAppeared() {
  UIViewController::OnAppeared();
  OnFinishAppearing.Raise();
}

void StorePopupController::OnPurchaseSelected(const ProductData& productData) {
  // Cleared before the blocker takes over, because replacing the popup hides it and OnDisappeared
  // would otherwise consider the video.
  _showAdsPopup = false;
  Resolve();
  auto stack = Stack();
  if (!stack) return;
  // The id and the handler are copied to locals, so the purchase does not lean on the popup's own
  // fields once it is replaced.
  const std::string productId = productData.Product.Id;
  std::shared_ptr<IGameStorePurchaseHandler> handler = _purchaseHandler;
  // The store is destroyed once the blocker has replaced it: its listeners go with the blocker.
  auto finish = std::make_shared<Engyn::Event<>>(std::move(OnFinishPurchase));
  PurchaseBlockerController::SwitchTopAndBuy(stack, _purchaseBlockerPrefab, handler, productId,
                                             GameStoreTrackingSource::StorePopup,
                                             [finish] { finish->Raise(); });
}

// Once: a second tap while the popup hides does nothing.
void StorePopupController::Close() {
  if (_closing) return;
  _closing = true;
  SoundPlayer::Play("btn_close");
  UIViewController::Close();
  OnClose.Raise();
}

void StorePopupController::ScrollTo(const std::string& id) {
  if (_storeScrollList) _storeScrollList->ScrollToElement(id);
}

void StorePopupController::OnDisappeared() {
  UIViewController::OnDisappeared();
  // Only a hide that destroys the popup counts as leaving. After any other hide the subscription
  // stays, and its flag stops OnAppearing from adding a second one.
  if (DestroyOnHide) TryShowAdsPopup();
  if (DestroyOnHide) {
    _purchaserListening.Reset();
    _listeningToPurchaser = false;
  }
}

bool StorePopupController::CanShowAdsPopup() const {
  // The order matters: each pointer is tested before the call made on it. The feature must be
  // enabled, the video playable and the ad state AVAILABLE; one failing term is enough to offer
  // nothing.
  return _shopAdsPrefab && _showAdsPopup && _videoAdsData &&
         _videoAdsData->RewardedVideoUiStorePopupEnabled() && _adsManager &&
         _adsManager->CanPlayRewardedVideo(AdsSource::StorePopup) &&
         _adsManager->RewardedAdState(AdsSource::StorePopup) == AdState::AVAILABLE;
}

void StorePopupController::TryShowAdsPopup() {
  if (!CanShowAdsPopup()) return;
  // Cleared before the stack is looked up, so the offer is tried at most once per popup.
  _showAdsPopup = false;
  auto stack = Stack();
  if (!stack) return;
  // Pushed once the store has left the stack, so the video popup is not stacked under its exit.
  Engyn::Ref<ShopAdsPopupController> prefab = _shopAdsPrefab;
  Engyn::Ref<UIStackController> target = stack;
  // The stack runs the coroutine because this popup is on its way out. For the same reason the
  // lambda captures the prefab and the stack, not this.
  stack->StartCoroutine(UIStackControllerExtension::InvokeWhenViewLeavesStackCoroutine(
      *stack, Engyn::Ref<StorePopupController>(this), [prefab, target] {
        // The wait may outlast the stack, so the reference is tested again when the callback runs.
        if (!target) return;
        UIStackControllerExtension::InstantiateAndPushView<ShopAdsPopupController>(
            *target, prefab,
            [](ShopAdsPopupController& popup) { popup.InitWithSource(AdsSource::StorePopup); });
      }));
}
