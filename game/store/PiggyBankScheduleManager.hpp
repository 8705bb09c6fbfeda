#pragma once
#include <cstdint>
#include <memory>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/utils/DateTime.hpp"
#include "framework/utils/IUpdateable.hpp"
#include "game/store/IPiggyBankScheduleManager.hpp"
#include "platform/engyn/core/Object.hpp"

#include "framework/app-events/IAppEvents.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/UpdateableForwarder.hpp"
#include "game/store/IPiggyBankModel.hpp"

class PiggyBankSchedule;

// Checks four times a second of unscaled game time, from each game load on, whether a window of
// the bank's schedule runs on the device's local clock. Only the latest start of each window's
// weekday counts; the first window in order that covers now wins, and only its end is watched
// while it runs.
class PiggyBankScheduleManager : public Engyn::Object,
                                 public IPiggyBankScheduleManager,
                                 public Lanternfold::Utils::IUpdateable {
 public:
  static constexpr float kUpdateIntervalSeconds = 0.25f;
  static constexpr int kGameLoadedPriority = 0;
  static constexpr int kGameWillRestartPriority = 0;

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<PiggyBankScheduleManager>& d) {
    using Lanternfold::Dependency::OptionalDependency;
    d.Field(&PiggyBankScheduleManager::_appEvents, OptionalDependency());
    d.Field(&PiggyBankScheduleManager::_piggyBankModel, OptionalDependency());
    d.Field(&PiggyBankScheduleManager::_updateScheduler, OptionalDependency());
    d.Initializer(&PiggyBankScheduleManager::OnDependencyReady);
  }

  PiggyBankScheduleManager();
  ~PiggyBankScheduleManager() override;
  PiggyBankScheduleManager(const PiggyBankScheduleManager&) = delete;
  PiggyBankScheduleManager& operator=(const PiggyBankScheduleManager&) = delete;

  bool IsScheduleRunning() const override { return _isScheduleRunning; }
  int64_t RemainingSecondsToPurchase() const override { return _remainingSecondsToPurchase; }
  Engyn::Event<>& ScheduleStarted() override { return _scheduleStarted; }
  Engyn::Event<>& ScheduleFinished() override { return _scheduleFinished; }

  void CheckSchedule();
  void UpdateTime();
  void Update() override { UpdateTime(); }
  // Midnight of the latest day of the window's weekday on or before today, plus its start.
  static Lanternfold::Utils::DateTime GetLastStartDateForSchedule(const PiggyBankSchedule& schedule,
                                                                  const Lanternfold::Utils::DateTime& today);

  // For tests and the installer's wiring outside a container.
  void SetServices(std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents,
                   std::shared_ptr<IPiggyBankModel> model,
                   std::shared_ptr<Lanternfold::Utils::IUpdateScheduler> scheduler);

 private:
  void OnDependencyReady();
  void OnGameLoaded();
  void OnGameWillRestart();

  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  Lanternfold::Utils::DateTime _currentScheduleEnd;
  std::shared_ptr<IPiggyBankModel> _piggyBankModel;
  std::shared_ptr<Lanternfold::Utils::IUpdateScheduler> _updateScheduler;
  Engyn::Event<> _scheduleStarted;
  Engyn::Event<> _scheduleFinished;
  bool _isScheduleRunning = false;
  int64_t _remainingSecondsToPurchase = 0;
  // The scheduler holds this, not the manager.
  std::shared_ptr<Lanternfold::Utils::UpdateableForwarder> _ticks;
  Lanternfold::AppEvents::AppEventsHook _loadedHook;
  Lanternfold::AppEvents::AppEventsHook _restartHook;
  Liveness _life;
};
