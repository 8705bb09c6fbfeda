#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IEconomyTracker.hpp"
#include "game/model/IPlayerSection.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcesCost.hpp"
#include "game/progression/IVanityTrackingManager.hpp"
#include "game/progression/VanityConfig.hpp"
#include "game/progression/VanityPlayerData.hpp"
#include "game/store/SubscriptionsFeatureStatus.hpp"
#include "game/store/SubscriptionsManager.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

// The cosmetics' one service: the "vanity" table (read at each configuration parse, none until a
// usable one was read), the player's choices (the section "vanity"), what is unlocked, and the
// grants and purchases. Ownership is the wallet's amount under the item's id. It never saves: the
// choices and the wallet reach disk with the next save of the game.
class VanityManager : public Engyn::Object {
 public:
  static constexpr const char* StorageKey = "vanity";
  static constexpr const char* TrackingCategory = "vanity";
  using ItemType = VanityItem::ItemType;
  using Callback = std::function<void()>;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<VanityManager>& d) {
    using Lanternfold::Dependency::OptionalDependency;
    d.Field(&VanityManager::_vanityTrackingManager, OptionalDependency());
    d.Field(&VanityManager::_subscriptionsFeatureStatus, OptionalDependency());
    d.Field(&VanityManager::_subscriptionsManager, OptionalDependency());
    d.Field(&VanityManager::_gameModel, OptionalDependency());
    d.Initializer(&VanityManager::Init);
  }

  VanityManager() = default;
  ~VanityManager() override;

  // Reads the table at every parse of the configuration from now on.
  void Init();
  void OnParsingConfig(const Lanternfold::Attributes::AttrDic& config);

  // The player section "vanity" (through VanityPlayerSection): its place in the save order, and
  // its reading and writing out of and into the whole document.
  static int32_t SaveOrder();
  void Read(const Lanternfold::Attributes::AttrDic& document);
  void Write(Lanternfold::Attributes::AttrDic& document) const;

  const std::shared_ptr<VanityConfig>& Config() const { return _config; }
  void SetConfig(std::shared_ptr<VanityConfig> config) { _config = std::move(config); }
  const std::shared_ptr<VanityPlayerData>& PlayerData() const { return _playerData; }

  // The configured item of the kind's chosen id; null without a table or player data.
  std::shared_ptr<VanityItem> GetActiveItemByType(ItemType type) const;
  std::shared_ptr<CustomTile> ActiveTile() const;
  std::shared_ptr<CustomBackground> ActiveBackground() const;
  std::shared_ptr<CustomWheel> ActiveWheel() const;
  // Whether the item is the chosen one of its kind.
  bool IsActive(const VanityItem& item) const;

  bool IsUnlocked(const VanityItem& item) const;
  bool IsRewarded(const VanityItem& item) const;
  void ActivateItem(const std::shared_ptr<VanityItem>& item);
  void ActivateTile(const CustomTile& tile) { StoreChoice(ItemType::Tile, tile.Id); }
  void ActivateBackground(const CustomBackground& background) {
    StoreChoice(ItemType::Background, background.Id);
  }
  void ActivateWheel(const CustomWheel& wheel) { StoreChoice(ItemType::Wheel, wheel.Id); }
  void RewardItem(const std::shared_ptr<VanityItem>& item, const std::string& source);
  // A new cost each call; none for an item not for sale (logged).
  std::shared_ptr<ResourcesCost> GetPurchaseCost(const VanityItem& item) const;
  // Synchronous: exactly one callback (each may be empty) runs before it returns. An item already
  // owned succeeds without paying again.
  void Purchase(const std::shared_ptr<VanityItem>& item, const std::string& source, const Callback& onSuccess,
                const Callback& onFailure);
  // Every kind whose chosen item is no longer unlocked goes back to its default; not tracked.
  void ValidateActiveVanity();

  Engyn::Event<const std::shared_ptr<VanityItem>&> ItemActivated;
  Engyn::Event<const std::shared_ptr<VanityItem>&> ItemUnlocked;

  // For a container-free use (tests).
  void SetServices(std::shared_ptr<GameModel> gameModel, std::shared_ptr<PlayerModel> player,
                   std::shared_ptr<Lanternfold::Hardware::IAppInfo> appInfo,
                   std::shared_ptr<IVanityTrackingManager> tracking, std::shared_ptr<IEconomyTracker> economy,
                   std::shared_ptr<SubscriptionsFeatureStatus> subscriptionsStatus = nullptr,
                   std::shared_ptr<SubscriptionsManager> subscriptions = nullptr);

 private:
  // Taken when first used: the manager is made at start-up, to hear the first configuration
  // parse, before the player and the tracking are. The player and the tracker are held weakly:
  // the player holds the manager as its section.
  struct InUse : Engyn::Object {
    static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<InUse>& d) {
      using Lanternfold::Dependency::OptionalDependency;
      d.Field(&InUse::PlayerModel, OptionalDependency());
      d.Field(&InUse::AppInfo, OptionalDependency());
      d.Field(&InUse::EconomyTracker, OptionalDependency());
    }
    std::shared_ptr<::PlayerModel> PlayerModel;
    std::shared_ptr<Lanternfold::Hardware::IAppInfo> AppInfo;
    std::shared_ptr<IEconomyTracker> EconomyTracker;
  };
  InUse Used() const;
  int32_t PlayerLevel() const;
  void StoreChoice(ItemType type, const std::string& id);

  std::shared_ptr<IVanityTrackingManager> _vanityTrackingManager;
  std::shared_ptr<SubscriptionsFeatureStatus> _subscriptionsFeatureStatus;
  std::shared_ptr<SubscriptionsManager> _subscriptionsManager;
  std::shared_ptr<GameModel> _gameModel;
  mutable std::weak_ptr<PlayerModel> _playerModel;
  mutable std::weak_ptr<IEconomyTracker> _economyTracker;
  mutable std::shared_ptr<Lanternfold::Hardware::IAppInfo> _appInfo;
  std::shared_ptr<VanityConfig> _config;
  std::shared_ptr<VanityPlayerData> _playerData;
  // A section read while no table was: written back as it was until a choice changes, so a save
  // without the feature's table loses nothing.
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> _unreadSection;
  Engyn::Subscription _parsingConfig;
};
