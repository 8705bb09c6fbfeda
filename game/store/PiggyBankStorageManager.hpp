#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "game/model/IPlayerSection.hpp"
#include "game/store/IPiggyBankStorageManager.hpp"
#include "platform/engyn/core/Object.hpp"

class PiggyBankManager;

// The "piggy_bank" section of the player's save, the count of game loads of the local day and
// when the bank's popup last showed (device-local seconds). Absent or mistyped values read empty;
// amounts below 0 read 0 (the manager clamps the rest to the capacity).
class PiggyBankStorageManager : public Engyn::Object, public IPiggyBankStorageManager, public IPlayerSection {
 public:
  static constexpr const char* StorageKey = "piggy_bank";
  static constexpr const char* kCurrentResourcesKey = "current_resources";
  static constexpr const char* kLastSessionDateKey = "last_session_date";
  static constexpr const char* kLastSessionNumberKey = "last_session_number";
  static constexpr const char* kLastPopupTimestampKey = "last_popup_timestamp";
  static constexpr const char* kBanksEmptiedAmount = "last_banks_emptied_amount";
  static constexpr int kGameLoadedPriority = 0;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<PiggyBankStorageManager>& d) {
    d.Field(&PiggyBankStorageManager::_appEvents, Lanternfold::Dependency::OptionalDependency());
    d.Initializer(&PiggyBankStorageManager::OnDependencyReady);
  }

  PiggyBankStorageManager();
  ~PiggyBankStorageManager() override;

  // The bank whose content and count are written; the manager holds this storage, so it is not held back.
  void SetManager(std::weak_ptr<PiggyBankManager> manager) { _piggyBankManager = std::move(manager); }
  void SetAppEvents(std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents);

  ResourcePool LastSavedBankContent() const override { return _lastSavedBankContent; }
  int32_t CurrentDaySession() const override { return _currentDaySession; }
  bool HasElapsedPopupDisplayTime(int64_t cooldown) const override;
  int32_t LastParsedBanksEmptiedAmount() const override { return _lastParsedBanksEmptiedAmount; }
  int64_t LastPopupDisplayTimestamp() const { return _lastPopupDisplayTimestamp; }
  // Set whenever the bank's popup is pushed.
  void SetLastPopupDisplayTimestamp(int64_t timestamp) { _lastPopupDisplayTimestamp = timestamp; }
  static std::string TodayId();
  static int64_t TodayTimestamp();

  std::string_view Key() const override { return StorageKey; }
  int32_t SaveOrder() const override { return _saveOrder; }
  void Read(const Lanternfold::Attributes::AttrDic& document) override;
  void Write(Lanternfold::Attributes::AttrDic& document) const override;

 private:
  void OnDependencyReady();
  void OnGameLoaded();

  ResourcePool _lastSavedBankContent;
  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  std::string _lastSessionDateId;
  std::weak_ptr<PiggyBankManager> _piggyBankManager;
  int64_t _lastPopupDisplayTimestamp = 0;
  int32_t _currentDaySession = 0;
  int32_t _lastParsedBanksEmptiedAmount = 0;
  int32_t _saveOrder;
  Lanternfold::AppEvents::AppEventsHook _loadedHook;
  Liveness _life;
};
