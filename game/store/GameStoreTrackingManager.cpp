/*
 * Forwards the purchase handler's three outcome events to the event tracker. Init installs two
 * app-event hooks: the loaded one subscribes to the outcomes, the restart one drops those
 * subscriptions until the next load. Each outcome ends in Track, which wraps the product id and
 * the source in a nested dictionary.
 */
#include "game/store/GameStoreTrackingManager.hpp"

#include "framework/app-events/IAppEvents.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "game/store/IGameStorePurchaseHandler.hpp"

using namespace Lanternfold;

GameStoreTrackingManager::GameStoreTrackingManager(std::shared_ptr<AppEvents::IAppEvents> appEvents,
                                                   std::shared_ptr<ServerSync::IEventTracker> tracker,
                                                   std::shared_ptr<IGameStorePurchaseHandler> handler)
    : PurchaseHandler(std::move(handler)), _appEvents(std::move(appEvents)), _tracker(std::move(tracker)) {
  Init();
}

void GameStoreTrackingManager::Init() {
  // Without app events no hook exists, so nothing is ever subscribed or tracked.
  if (!_appEvents) return;
  auto guard = _life.Guard();
  _loadedHook = AppEvents::AppEventsHook(_appEvents, &AppEvents::IAppEvents::GameWasLoaded, 0, guard, [this] {
    if (!PurchaseHandler) return;
    // Builds one listener per event name. The listener copies the name pointer, so it outlives
    // this local helper; the pointer must stay valid as long, which the string constants passed
    // here do.
    auto track = [this](const char* name) {
      return [this, name](const std::string& productId, const std::string& source) {
        Track(name, productId, source);
      };
    };
    _success = PurchaseHandler->OnPurchaseSuccess().Subscribe(track(_kPurchaseSuccess));
    _cancel = PurchaseHandler->OnPurchaseCancel().Subscribe(track(_kPurchaseCanceled));
    _failure = PurchaseHandler->OnPurchaseFailure().Subscribe(track(_kPurchaseFailed));
  });
  _restartHook =
      AppEvents::AppEventsHook(_appEvents, &AppEvents::IAppEvents::GameWillRestart, 0, guard, [this] {
        _success.Reset();
        _cancel.Reset();
        _failure.Reset();
      });
}

// A success of product "a" from the store popup is sent as "purchase.success" with {"purchase":
// {"source": "StorePopup", "product_id": "a"}}. The source is empty when the handler knows none.
void GameStoreTrackingManager::Track(const char* name, const std::string& productId,
                                     const std::string& source) const {
  if (!_tracker) return;
  auto inner = Attributes::MakeAttr<Attributes::AttrDic>();
  inner->SetValue(_kOpenSource, source);
  inner->SetValue(_kProductId, productId);
  auto data = Attributes::MakeAttr<Attributes::AttrDic>();
  data->Set(_kDictionaryId, inner);
  _tracker->TrackEvent(name, data, nullptr);
}
