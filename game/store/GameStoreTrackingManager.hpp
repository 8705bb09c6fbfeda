/*
 * Holds the links between the purchase handler's outcomes and the event tracker, along with the
 * event names and dictionary keys they are sent under. The object is filled either by the
 * container through DescribeDependencies or by the second constructor, and Init must follow in
 * both cases, since it alone installs the hooks. The hooks then make and drop the outcome
 * subscriptions.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "game/store/IGameStorePurchaseHandler.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

// Tracks the purchase handler's outcomes between game-was-loaded and game-will-restart.
class GameStoreTrackingManager : public Engyn::Object {
 public:
  static constexpr const char* _kPurchaseSuccess = "purchase.success";
  static constexpr const char* _kPurchaseFailed = "purchase.failure";
  static constexpr const char* _kPurchaseCanceled = "purchase.cancel";
  static constexpr const char* _kOpenSource = "source";
  static constexpr const char* _kProductId = "product_id";
  // Key of the outer dictionary; its value is the inner one, which holds the source and the
  // product id.
  static constexpr const char* _kDictionaryId = "purchase";

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<GameStoreTrackingManager>& d) {
    d.Field(&GameStoreTrackingManager::_appEvents, Lanternfold::Dependency::RequiredDependency());
    // The offline game binds no tracker: nothing is tracked then.
    d.Field(&GameStoreTrackingManager::_tracker, Lanternfold::Dependency::OptionalDependency());
    d.Field(&GameStoreTrackingManager::PurchaseHandler, Lanternfold::Dependency::RequiredDependency());
    // Init reads _appEvents, so it has to run after the fields are filled.
    d.Initializer(&GameStoreTrackingManager::Init);
  }

  GameStoreTrackingManager() = default;
  // For a container-free use (tests).
  GameStoreTrackingManager(std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents,
                           std::shared_ptr<Lanternfold::ServerSync::IEventTracker> tracker,
                           std::shared_ptr<IGameStorePurchaseHandler> handler);

  // Read each time the game is loaded: a handler set later is not listened to before the next
  // load.
  std::shared_ptr<IGameStorePurchaseHandler> PurchaseHandler;
  const Liveness& Life() const { return _life; }

 private:
  void Init();
  void Track(const char* name, const std::string& productId, const std::string& source) const;

  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  std::shared_ptr<Lanternfold::ServerSync::IEventTracker> _tracker;
  Engyn::Subscription _success, _cancel, _failure;
  Lanternfold::AppEvents::AppEventsHook _loadedHook, _restartHook;
  // Declared last and so destroyed first, ahead of the hooks that were given its guard.
  Liveness _life;
};
