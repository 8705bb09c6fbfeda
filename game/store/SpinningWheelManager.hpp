#pragma once
#include <memory>
#include <optional>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "game/ads-notifications/RewardedAdsManager.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IEconomyTracker.hpp"
#include "game/model/IGameSaver.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/store/ISpinningWheelManager.hpp"
#include "game/store/SubscriptionsFeatureStatus.hpp"
#include "game/store/SubscriptionsManager.hpp"
#include "platform/engyn/core/Object.hpp"

// The daily spinning wheel: one free ticket of the active theme on each new server day (checked
// each time the game has loaded, and saved at once), the composed wheel shared by whoever shows
// one, the draw and the grant.
class SpinningWheelManager : public Engyn::Object, public ISpinningWheelManager {
 public:
  static constexpr const char* SpinningWheelCategory = "spinning_wheel";
  static constexpr const char* NoWheelText = "Before getting a reward you need to call GenerateNewRewards";
  static constexpr int32_t kGameLoadedPriority = 0;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<SpinningWheelManager>& d) {
    using Lanternfold::Dependency::OptionalDependency;
    using Lanternfold::Dependency::RequiredDependency;
    d.Field(&SpinningWheelManager::_playerModel, RequiredDependency());
    d.Field(&SpinningWheelManager::_gameModel, RequiredDependency());
    d.Field(&SpinningWheelManager::_rewardedAdsManager, OptionalDependency());
    d.Field(&SpinningWheelManager::_subscriptionsFeatureStatus, OptionalDependency());
    d.Property(&SpinningWheelManager::AppEvents, &SpinningWheelManager::SetAppEvents, OptionalDependency());
  }

  SpinningWheelManager() = default;
  // For a container-free use (tests): the members the container fills.
  struct Services {
    std::shared_ptr<PlayerModel> Player;
    std::shared_ptr<GameModel> Game;
    std::shared_ptr<RewardedAdsManager> Ads;
    std::shared_ptr<SubscriptionsFeatureStatus> Status;
    std::shared_ptr<SubscriptionsManager> Subscriptions;
    std::shared_ptr<IEconomyTracker> Economy;
    std::shared_ptr<IGameSaver> Saver;
    std::shared_ptr<Lanternfold::AppEvents::IAppEvents> AppEvents;
  };
  explicit SpinningWheelManager(Services services);

  const std::shared_ptr<Lanternfold::AppEvents::IAppEvents>& AppEvents() const { return _appEvents; }
  // Moves the daily check from the earlier app events, if any, to these: one entry at a time.
  void SetAppEvents(std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents);
  // The daily ticket check, after each game load.
  void InitWheel();
  ResourceType GetTicketType(const SpinningWheelTheme& theme) const;

  bool CanSpin(const SpinningWheelTheme& theme) override;
  bool CanWatchAd() override;
  SpinningWheelThemePtr ActiveTheme() override;
  ResourceType ActiveTicket() override;
  Engyn::Event<const SpinningWheelList&>& RewardsUpdated() override { return _rewardsUpdated; }
  Engyn::Event<const SpinningWheelEntryPtr&>& DrawCompleted() override { return _drawCompleted; }
  void GenerateNewRewards(const SpinningWheelTheme& theme, int32_t rewardSlots) override;
  SpinningWheelEntryPtr NextReward() override;
  void GetRandomRewardFromThePool() override;
  void GiveReward(const SpinningWheelTheme& theme, const SpinningWheelEntryPtr& reward) override;

  // The wheel composed last; none before the first composition.
  const std::optional<SpinningWheelList>& List() const { return _list; }
  const Liveness& Life() const { return _life; }

 private:
  std::shared_ptr<SpinningWheelModel> Model() const;
  // The services of the check and the grant, taken when first used: the manager is made at
  // start-up (to hook the first game load), before the game's loader and tracking are.
  struct InUse : Engyn::Object {
    static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<InUse>& d) {
      using Lanternfold::Dependency::OptionalDependency;
      d.Field(&InUse::Subscriptions, OptionalDependency());
      d.Field(&InUse::Economy, OptionalDependency());
      d.Field(&InUse::Saver, OptionalDependency());
    }
    std::shared_ptr<SubscriptionsManager> Subscriptions;
    std::shared_ptr<IEconomyTracker> Economy;
    std::shared_ptr<IGameSaver> Saver;
  };
  // Fills what is still empty, from the services root when there is one.
  const InUse& Used();
  EconomyTracking Tracking() { return {Used().Economy.get(), nullptr}; }

  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<RewardedAdsManager> _rewardedAdsManager;
  std::shared_ptr<SubscriptionsFeatureStatus> _subscriptionsFeatureStatus;
  InUse _inUse;
  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  std::optional<SpinningWheelList> _list;
  Engyn::Event<const SpinningWheelList&> _rewardsUpdated;
  Engyn::Event<const SpinningWheelEntryPtr&> _drawCompleted;
  Lanternfold::AppEvents::AppEventsHook _loadedHook;
  Liveness _life;
};
