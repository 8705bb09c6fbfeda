#pragma once
#include <memory>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/network/IUserService.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IEconomyTracker.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/store/BasicStoreDisplayData.hpp"
#include "game/store/IGameProductProvider.hpp"
#include "game/store/ISubscriptionsTrackingManager.hpp"
#include "game/store/StoreModel.hpp"
#include "game/store/SubscriptionsConfig.hpp"
#include "game/store/SubscriptionsPlayerData.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

// The subscription perks' side: the settings read at each configuration parse, the daily reward
// of a subscriber and the purchase reminder. The perks apply only while the feature status says
// so, which it never does in this build.
class SubscriptionsManager : public Engyn::Object {
 public:
  static constexpr const char* TableKey = "subscriptions";
  static constexpr const char* TrackingCategory = "subscription";

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<SubscriptionsManager>& d) {
    using Lanternfold::Dependency::OptionalDependency;
    d.Field(&SubscriptionsManager::_gameModel, OptionalDependency());
    d.Field(&SubscriptionsManager::_playerData, OptionalDependency());
    d.Initializer(&SubscriptionsManager::Init);
  }

  // The "config" of a "subscriptions" table, a dictionary or rows.
  static SubscriptionsConfig ParseConfig(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& table);

  // Reads the table at every parse of the configuration from now on.
  void Init();
  void OnParsingConfig(const Lanternfold::Attributes::AttrDic& config);
  const SubscriptionsConfig& Config() const { return _config; }
  bool IsUserIdEnabled() const;

  // False without player data.
  bool PendingDailyReward() const { return _playerData && _playerData->PendingDailyReward; }
  // A new server day marks a subscriber's daily reward as waiting.
  void OnANewDay();
  // What the daily reward popup shows: the reward with its wheel tickets under "ticket".
  ResourcePool DailyRewardsShown() const;
  // Grants the waiting reward and its wheel tickets, tracked under "subscription"; nothing when
  // none waits.
  void GiveDailyReward();

  bool CanShowPurchaseReminder() const;
  // When a reminder may show: moves the next one on by the configured interval and opens the
  // offer for the reminder (see TryOpenSubscriptionOffer). Empty otherwise.
  std::string TryTakePurchaseReminder();
  // The product of the offer when it is on sale, tracked as opened from source; empty when there
  // is none. The popup itself is the screens' to push.
  std::string TryOpenSubscriptionOffer(SubscriptionsTrackingScreenSource source);
  // The subscription product the offer shows: the catalogue's first; empty when none.
  std::string SubscriptionProductId() const;
  std::shared_ptr<BasicStoreDisplayData> GetSubscriptionStoreDisplayData(const std::string& productId,
                                                                         const StoreModel& storeModel) const;

  // For a container-free use (tests).
  void SetServices(std::shared_ptr<GameModel> gameModel, std::shared_ptr<PlayerModel> player,
                   std::shared_ptr<SubscriptionsPlayerData> data, std::shared_ptr<StoreModel> store,
                   std::shared_ptr<IGameProductProvider> products,
                   std::shared_ptr<ISubscriptionsTrackingManager> tracking,
                   std::shared_ptr<IEconomyTracker> economy);

 private:
  // The services of the perks themselves, taken when first used: the manager is made at start-up
  // (to hear the first configuration parse), before the store, the login and the tracking are.
  struct InUse : Engyn::Object {
    static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<InUse>& d) {
      using Lanternfold::Dependency::OptionalDependency;
      d.Field(&InUse::PlayerModel, OptionalDependency());
      d.Field(&InUse::StoreModel, OptionalDependency());
      d.Field(&InUse::ProductProvider, OptionalDependency());
      d.Field(&InUse::TrackingManager, OptionalDependency());
      d.Field(&InUse::EconomyTracker, OptionalDependency());
      d.Field(&InUse::UserService, OptionalDependency());
    }
    std::shared_ptr<::PlayerModel> PlayerModel;
    std::shared_ptr<::StoreModel> StoreModel;
    std::shared_ptr<IGameProductProvider> ProductProvider;
    std::shared_ptr<ISubscriptionsTrackingManager> TrackingManager;
    std::shared_ptr<IEconomyTracker> EconomyTracker;
    std::shared_ptr<Lanternfold::Login::IUserService> UserService;
  };
  // Fills what is still empty, from the services root when there is one.
  const InUse& Used() const;

  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<SubscriptionsPlayerData> _playerData;
  mutable InUse _inUse;
  SubscriptionsConfig _config;
  Engyn::Subscription _parsingConfig;
};
