#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/purchase/IPurchaseService.hpp"
#include "framework/utils/IUpdateable.hpp"
#include "framework/utils/SeededRandom.hpp"
#include "game/store/Offer.hpp"
#include "game/store/ProductData.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Connectivity {
class ISessionWatcher;
}
namespace Lanternfold::Utils {
class IUpdateScheduler;
class UpdateableForwarder;
}  // namespace Lanternfold::Utils
class IGameProductProvider;
class IGameStorePurchaseHandler;
class OffersModel;
class PlayerModel;
class StoreHistory;
class StoreModel;
class TimedOfferPopupDisplayData;

// Decides which timed offers run: restores those of the store history at the first moment the
// game is loaded online with both product lists, starts one when asked, stops them when their
// time runs out or their product is bought. Every offer's state is derived from the
// configuration, its rules and the store history, never stored.
class OfferManager : public Engyn::Object, public Lanternfold::Utils::IUpdateable {
 public:
  struct RunningOfferData {
    std::shared_ptr<const ::Offer> Offer;
    ::ProductData ProductData;
  };

  // Defined beside the members, whose types the header does not include.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<OfferManager>& d);

  OfferManager();
  ~OfferManager() override;
  OfferManager(const OfferManager&) = delete;
  OfferManager& operator=(const OfferManager&) = delete;

  // Each setter drops the previous value's subscription and subscribes to the new one.
  const std::shared_ptr<Lanternfold::AppEvents::IAppEvents>& AppEvents() const { return _appEvents; }
  void SetAppEvents(std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents);
  std::shared_ptr<Lanternfold::Purchase::IPurchaseService> PurchaseService() const {
    return _purchaseService.lock();
  }
  void SetPurchaseService(std::shared_ptr<Lanternfold::Purchase::IPurchaseService> service);
  std::shared_ptr<IGameProductProvider> ProductDataProvider() const { return _productDataProvider.lock(); }
  void SetProductDataProvider(std::shared_ptr<IGameProductProvider> provider);
  std::shared_ptr<IGameStorePurchaseHandler> PurchaseHandler() const { return _purchaseHandler.lock(); }
  void SetPurchaseHandler(std::shared_ptr<IGameStorePurchaseHandler> handler);
  // For tests and tools that build the manager by hand.
  void SetServices(std::shared_ptr<PlayerModel> player, std::shared_ptr<StoreModel> store,
                   std::shared_ptr<Lanternfold::Connectivity::ISessionWatcher> session,
                   std::shared_ptr<Lanternfold::Utils::IUpdateScheduler> scheduler);
  void SetRandom(Lanternfold::Utils::SeededRandom random) { _random = random; }
  std::shared_ptr<::PlayerModel> Player() const { return _playerModel.lock(); }
  void SetPlayer(std::shared_ptr<::PlayerModel> player) { _playerModel = player; }
  std::shared_ptr<StoreModel> Store() const { return _storeModel.lock(); }
  void SetStore(std::shared_ptr<StoreModel> store) { _storeModel = store; }

  std::shared_ptr<::OffersModel> OffersModel() const;
  std::shared_ptr<::StoreHistory> StoreHistory() const;
  bool PurchaseStoreReady() const;
  bool GameProductsDataValid() const;
  bool LoadedGameAndProducts() const;

  virtual bool HasRunningOffer() const { return !_runningOffers.empty(); }
  virtual bool HasRunningOffer(std::string_view productId) const;
  // The running offer the screens present; none when no offer runs.
  std::optional<::ProductData> GetLatestTriggeredOfferProductData() const;
  // The popup visuals of that id, else those of "default"; null when neither is configured.
  std::shared_ptr<TimedOfferPopupDisplayData> GetPopupDisplayData(const std::string& id) const;
  const std::vector<std::pair<std::string, RunningOfferData>>& GetRunningOffersEnumerator() const {
    return _runningOffers;
  }
  virtual bool TryTriggerOffer();
  bool TryTriggerOffer(std::shared_ptr<const Offer>& offer);
  void DoWithOffer(std::string_view offerId, const std::function<void(const Offer&)>& withOffer,
                   const std::function<void()>& withoutOffer) const;
  void StopOffer(const std::string& productId, StopOfferReason stopReason);
  void OnOfferDurationFinished(const std::string& productId) {
    StopOffer(productId, StopOfferReason::Finished);
  }
  void OnPurchaseSuccess(const std::string& productId, const std::string& source);
  void RemoveRunningOffer(const std::string& productId);
  bool ShouldOfferBeRunningOrInCooldown(const Offer& offer) const;
  void Update() override;

  Engyn::Event<const RunningOfferData&>& OnNewOfferStarted() { return _onNewOfferStarted; }
  Engyn::Event<const RunningOfferData&>& OnRunningOfferStopped() { return _onRunningOfferStopped; }

 private:
  void OnGameLoaded();
  void OnGameWillRestart();
  void OnProductsUpdated();
  void OnProductsGameDataUpdated();
  void TryTriggerInitialOffers();
  void CheckRunningOffers();
  // The store services, taken at the first game load: the manager is made at start-up, before
  // the store is, and resolving them then would loop.
  void TakeStoreServices();
  bool IsOfferConfigValid(const Offer& offer) const;
  std::vector<std::shared_ptr<const Offer>> PickValidOffers() const;
  bool OffersInPurchaseCooldown() const;
  bool TryStartOffer(const std::shared_ptr<const Offer>& offer);
  const RunningOfferData* TryAddRunningOffer(const std::shared_ptr<const Offer>& offer, int64_t start);

  std::vector<std::pair<std::string, RunningOfferData>> _runningOffers;
  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  // What the start-up waits for; cleared when the game restarts.
  struct LoadState {
    bool FirstOffersCheckDone = false;
    bool GameLoaded = false;
    bool ProductsGameDataLoaded = false;
    bool ProductsLoaded = false;
  } _load;
  std::weak_ptr<::PlayerModel> _playerModel;
  // The services are held weakly: they hold the player, whose store section holds this manager.
  std::weak_ptr<IGameProductProvider> _productDataProvider;
  std::weak_ptr<IGameStorePurchaseHandler> _purchaseHandler;
  std::weak_ptr<Lanternfold::Purchase::IPurchaseService> _purchaseService;
  std::weak_ptr<Lanternfold::Connectivity::ISessionWatcher> _sessionWatcher;
  std::weak_ptr<StoreModel> _storeModel;
  std::shared_ptr<Lanternfold::Utils::IUpdateScheduler> _updateScheduler;
  Engyn::Event<const RunningOfferData&> _onNewOfferStarted;
  Engyn::Event<const RunningOfferData&> _onRunningOfferStopped;

  // One subscription per service, replaced by its setter.
  struct Hooks {
    Lanternfold::AppEvents::AppEventsHook loaded, restart;
    Engyn::Subscription products, gameData, purchase;
  } _hooks;
  Lanternfold::Utils::SeededRandom _random;
  std::shared_ptr<Lanternfold::Utils::UpdateableForwarder> _ticks;
  Liveness _life;
};
