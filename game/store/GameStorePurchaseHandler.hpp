#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/purchase/IPurchaseService.hpp"
#include "framework/purchase/IReceiptValidator.hpp"
#include "framework/purchase/PurchaseTypes.hpp"
#include "game/model/IGameSaver.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/store/IGameStorePurchaseHandler.hpp"
#include "game/store/StoreModel.hpp"
#include "platform/engyn/core/IDisposable.hpp"

// Buys through the purchase service and grants each store transaction once: a transaction among
// the last granted ones is only finished again; any other has its receipt checked by the back end
// and, valid and still pending, is granted, recorded, saved, reported and saved again, then
// finished. Whatever fails leaves it pending, so it comes back. Completions wait for the game to
// be loaded (the player is parsed then).
class GameStorePurchaseHandler : public Engyn::Object,
                                 public IGameStorePurchaseHandler,
                                 public virtual Engyn::IDisposable {
 public:
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<GameStorePurchaseHandler>& d) {
    d.Field(&GameStorePurchaseHandler::_gameSaver, Lanternfold::Dependency::RequiredDependency());
    d.Field(&GameStorePurchaseHandler::_playerModel, Lanternfold::Dependency::RequiredDependency());
    d.Field(&GameStorePurchaseHandler::_purchaseService, Lanternfold::Dependency::RequiredDependency());
    d.Field(&GameStorePurchaseHandler::_storeModel, Lanternfold::Dependency::RequiredDependency());
    d.Field(&GameStorePurchaseHandler::_receiptValidator, Lanternfold::Dependency::RequiredDependency());
    // Without the app's events (tests) the game counts as loaded.
    d.Field(&GameStorePurchaseHandler::_appEvents, Lanternfold::Dependency::OptionalDependency());
    d.Initializer(&GameStorePurchaseHandler::Init);
  }

  GameStorePurchaseHandler() = default;
  // For a container-free use (tests): the members the container fills, then the initializer.
  GameStorePurchaseHandler(std::shared_ptr<IGameSaver> saver, std::shared_ptr<PlayerModel> player,
                           std::shared_ptr<Lanternfold::Purchase::IPurchaseService> service,
                           std::shared_ptr<StoreModel> store,
                           std::shared_ptr<Lanternfold::Purchase::IReceiptValidator> validator,
                           std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents);
  ~GameStorePurchaseHandler() override;

  OutcomeEvent& OnPurchaseSuccess() override { return _success; }
  OutcomeEvent& OnPurchaseCancel() override { return _cancel; }
  OutcomeEvent& OnPurchaseFailure() override { return _failure; }
  void StartPurchase(const std::string& productId, GameStoreTrackingSource source,
                     Lanternfold::Base::ErrorDelegate finished) override;
  void Dispose() override;

  const Liveness& Life() const { return _life; }

 private:
  void Init();
  void OnPurchaseUpdated(Lanternfold::Purchase::PurchaseState state, const std::string& productId);
  void OnPurchaseCompleted(const Lanternfold::Purchase::PurchaseRecord& purchase,
                           Lanternfold::Purchase::PurchaseResponse response);
  void Complete(const Lanternfold::Purchase::PurchaseRecord& purchase);
  void Grant(const Lanternfold::Purchase::PurchaseRecord& purchase);
  void Fail(const std::string& productId);
  std::string SourceOf(const std::string& productId) const;

  std::shared_ptr<IGameSaver> _gameSaver;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<Lanternfold::Purchase::IPurchaseService> _purchaseService;
  std::shared_ptr<StoreModel> _storeModel;
  std::shared_ptr<Lanternfold::Purchase::IReceiptValidator> _receiptValidator;
  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  // Each product's source, from its latest StartPurchase.
  std::map<std::string, std::string> _sources;
  // Products whose failure was reported since their latest StartPurchase: a second report of the
  // same failure raises nothing.
  std::set<std::string> _failureReported;
  // Transactions being checked or granted now.
  std::set<std::string> _inHand;
  std::vector<Lanternfold::Purchase::PurchaseRecord> _waiting;
  bool _gameLoaded = false;
  OutcomeEvent _success, _cancel, _failure;
  Engyn::Subscription _updated, _completed;
  Lanternfold::AppEvents::AppEventsHook _loadedHook, _restartHook;
  Liveness _life;
};
