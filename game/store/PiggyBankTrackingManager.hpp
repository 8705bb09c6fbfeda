/*
 * Declares the sender of the bank's analytics events, together with the event and field names it
 * sends. Its services arrive either by injection through DescribeDependencies or through the
 * constructor, and each of them may be null. The public Track methods share two private helpers,
 * one for the player's level and one for wrapping and sending.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/store/IPiggyBankScheduleManager.hpp"
#include "game/store/IPiggyBankTrackingManager.hpp"
#include "platform/engyn/core/Object.hpp"

// The bank's three analytics events, each under the one key "piggybank".
class PiggyBankTrackingManager : public Engyn::Object, public IPiggyBankTrackingManager {
 public:
  // These texts are sent as they stand: changing one changes the event that the receiving side
  // sees, while renaming the constant does not.
  static constexpr const char* _kEventOpen = "piggybank.open";
  static constexpr const char* _kEventBankCleared = "piggybank.cleared";
  static constexpr const char* _kEventContribution = "piggybank.contribution";
  static constexpr const char* _kOpenSource = "source";
  // The key that Send nests the fields under, apart from the event names that begin with the same
  // text.
  static constexpr const char* _kDictionaryId = "piggybank";
  // The cleared event carries the level still to be completed, the contribution event the one
  // before it.
  static constexpr const char* _kLevel = "level";
  // Seconds, as the schedule manager last counted them.
  static constexpr const char* _kTimeLeft = "time_left";
  // The amount taken from the pool in the cleared event, the amount passed in by the caller in the
  // contribution event.
  static constexpr const char* _kResources = "resources";
  static constexpr const char* _kIsFree = "is_free";

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<PiggyBankTrackingManager>& d) {
    using Lanternfold::Dependency::OptionalDependency;
    // The offline game binds no tracker: nothing is tracked then.
    d.Field(&PiggyBankTrackingManager::_tracker, OptionalDependency());
    d.Field(&PiggyBankTrackingManager::_playerModel, OptionalDependency());
    d.Field(&PiggyBankTrackingManager::_scheduleManager, OptionalDependency());
  }

  // Leaves the three services null for the injection to fill.
  PiggyBankTrackingManager() = default;
  PiggyBankTrackingManager(std::shared_ptr<Lanternfold::ServerSync::IEventTracker> tracker,
                           std::shared_ptr<PlayerModel> player,
                           std::shared_ptr<IPiggyBankScheduleManager> schedule)
      : _tracker(std::move(tracker)),
        _playerModel(std::move(player)),
        _scheduleManager(std::move(schedule)) {}

  void TrackOpenPiggyBankUI(const std::string& source) override;
  // Reads level and time left at the moment of the call, so call it before either moves on.
  void TrackPiggyBankCleared(const ResourcePool& resourcePool, const std::string& source,
                             bool isFree) override;
  // The level is the one just completed.
  void TrackPiggyBankContribution(int64_t resourcesAmount) override;

 private:
  int32_t Level() const;
  // Drops the fields when there is no tracker.
  void Send(const char* name,
            Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> fields) const;

  std::shared_ptr<Lanternfold::ServerSync::IEventTracker> _tracker;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<IPiggyBankScheduleManager> _scheduleManager;
};
