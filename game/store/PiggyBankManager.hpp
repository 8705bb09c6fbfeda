#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "game/board/IBoardResultListener.hpp"
#include "game/store/IPiggyBankFeatureStatus.hpp"
#include "game/store/IPiggyBankManager.hpp"
#include "game/store/PiggyBank.hpp"
#include "platform/engyn/core/Object.hpp"

#include "framework/base/IPlayerData.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "game/model/IGameSaver.hpp"
#include "game/model/IPlayerResources.hpp"
#include "game/store/IGameProductProvider.hpp"
#include "game/store/IGameStorePurchaseHandler.hpp"
#include "game/store/IPiggyBankModel.hpp"
#include "game/store/IPiggyBankStorageManager.hpp"
#include "game/store/IPiggyBankTrackingManager.hpp"

// The piggy bank's service: it works out what a finished level puts into the bank, fills the bank
// once the level's contribution has been shown, and empties it into the wallet, for free every Nth
// time or once the bank's product is bought. The bank is built again at every game load from the
// save; before the first one there is none, and the bank's operations wait for it.
class PiggyBankManager : public Engyn::Object,
                         public IPiggyBankManager,
                         public IPiggyBankFeatureStatus,
                         public IBoardResultListener {
 public:
  static constexpr const char* EconomyCategory = "piggy_bank";
  static constexpr const char* FreeBankDetail = " <- FREE";
  static constexpr int kGameLoadedPriority = 0;
  static constexpr int kGameWillRestartPriority = 0;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<PiggyBankManager>& d) {
    using Lanternfold::Dependency::OptionalDependency;
    d.Field(&PiggyBankManager::_appEvents, OptionalDependency());
    d.Field(&PiggyBankManager::_appInfo, OptionalDependency());
    d.Field(&PiggyBankManager::_piggyBankModel, OptionalDependency());
    d.Field(&PiggyBankManager::_piggyBankStorage, OptionalDependency());
    d.Field(&PiggyBankManager::_playerData, OptionalDependency());
    d.Field(&PiggyBankManager::_playerModel, OptionalDependency());
    d.Field(&PiggyBankManager::_tracking, OptionalDependency());
    d.Initializer(&PiggyBankManager::OnDependencyReady);
    // The store's product list and purchase handler are found at the first game load (HookStore),
    // the saver when a free bank is saved: they depend on the connectivity service and the command
    // queue, which are still being made when the installers initialise.
  }

  struct Services {
    std::shared_ptr<Lanternfold::AppEvents::IAppEvents> AppEvents;
    std::shared_ptr<Lanternfold::Hardware::IAppInfo> AppInfo;
    std::shared_ptr<IGameProductProvider> Products;
    std::shared_ptr<IGameStorePurchaseHandler> Purchases;
    std::shared_ptr<IPiggyBankModel> Model;
    std::shared_ptr<IPiggyBankStorageManager> Storage;
    std::shared_ptr<Lanternfold::Base::IPlayerData> PlayerData;
    std::shared_ptr<IPlayerResources> Wallet;
    std::shared_ptr<IPiggyBankTrackingManager> Tracking;
    std::shared_ptr<IGameSaver> Saver;
  };

  PiggyBankManager() = default;
  ~PiggyBankManager() override;
  PiggyBankManager(const PiggyBankManager&) = delete;
  PiggyBankManager& operator=(const PiggyBankManager&) = delete;
  // Outside a container (tests): the services, then the hooks the container's initializer makes.
  void SetServices(Services services);

  // IPiggyBankFeatureStatus
  bool Active() const override;
  bool PlayerIsEnoughLevel() const override;
  bool IsPurchaseValid() const override;
  bool IsEnabled() const;
  bool IsCorrectVersion() const;

  // IPiggyBankManager
  const std::optional<Product>& PurchaseInfo() const override { return _purchaseInfo; }
  ResourcePool CurrentContent() const override;
  int64_t LevelBankFillAmount() const override { return _levelBankFillAmount; }
  bool IsFull() const override;
  bool CanEmptyBank() const override;
  bool IsNextBankFree() const override;
  int32_t BanksEmptiedAmount() const override;
  int32_t BanksEmptiedAmountNormalized() const override;
  int32_t EmptiesRemainingForFreeBank() const override;
  const ResourcePool& LastEmptiedContent() const override { return _lastEmptiedContent; }
  Engyn::Event<>& Modified() override { return _modified; }
  Engyn::Event<>& Emptied() override { return _emptied; }
  Engyn::Event<>& EmptyFailed() override { return _emptyFailed; }
  void TryEmptyBank() override;
  void FillBankWithLevelAmount() override;

  // IBoardResultListener
  void OnBoardResult(const BoardModel& board, BoardResult result,
                     const IWordValidationLevelData& wordsData) override;

  bool HasBank() const { return _piggyBank != nullptr; }
  int64_t GetBankFillAmount(int32_t wordsAmount) const;
  void FillBank(int64_t amount);
  void FillBankWithWords(int32_t wordsAmount) { FillBank(GetBankFillAmount(wordsAmount)); }
  void EmptyBank();

 private:
  void OnDependencyReady();
  void OnGameLoaded();
  void OnGameWillRestart();
  void OnProductsUpdated();
  void OnPurchaseSuccess(const std::string& productId);
  void OnPurchaseFailure(const std::string& productId);
  bool IsBankProduct(const std::string& productId) const;
  void HookStore();
  void Save();

  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  std::shared_ptr<Lanternfold::Hardware::IAppInfo> _appInfo;
  std::shared_ptr<IGameProductProvider> _gameProductProvider;
  std::shared_ptr<IGameStorePurchaseHandler> _gameStorePurchaseHandler;
  std::unique_ptr<PiggyBank> _piggyBank;
  std::shared_ptr<IPiggyBankModel> _piggyBankModel;
  std::shared_ptr<IPiggyBankStorageManager> _piggyBankStorage;
  std::shared_ptr<Lanternfold::Base::IPlayerData> _playerData;
  std::shared_ptr<IPlayerResources> _playerModel;
  std::shared_ptr<IPiggyBankTrackingManager> _tracking;
  std::shared_ptr<IGameSaver> _gameSaver;
  Engyn::Event<> _modified;
  Engyn::Event<> _emptied;
  Engyn::Event<> _emptyFailed;
  std::optional<Product> _purchaseInfo;
  int64_t _levelBankFillAmount = 0;
  ResourcePool _lastEmptiedContent;
  // An emptying paid for before the bank was built: applied once it is.
  bool _emptyPending = false;
  Engyn::Subscription _bankModified;
  // The product list's and the purchase handler's events.
  std::vector<Engyn::Subscription> _storeSubscriptions;
  bool _storeHooked = false;
  Lanternfold::AppEvents::AppEventsHook _loadedHook;
  Lanternfold::AppEvents::AppEventsHook _restartHook;
  Liveness _life;
};
