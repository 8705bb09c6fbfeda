/*
 * Ties a feature's schedule tracker to the app's load and restart moments and to a periodic
 * update. OnDependencyReady subscribes to both moments; a load then hands the model's rows to the
 * tracker and registers the forwarder, and a restart resets the tracker and takes the forwarder
 * out again. The component feeds the configuration to the model, which has to happen before the
 * load: rows parsed later wait for the next one.
 */
#pragma once
#include <memory>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "framework/utils/Func.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/IUpdateable.hpp"
#include "framework/utils/UpdateableForwarder.hpp"
#include "game/features/Feature.hpp"
#include "game/features/FeatureScheduleModel.hpp"
#include "game/features/FeatureScheduleTracker.hpp"
#include "game/features/FeatureStorageManager.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Routine.hpp"

// Follows feature T's schedule after each game load, four times a second of unscaled time, and
// raises its status events (the tracker's). Starts only for an active feature.
template <class T>
class FeatureScheduleManager : public Engyn::Object,
                               public Lanternfold::Utils::IUpdateable,
                               public FeatureScheduleTracker {
 public:
  // The tracker counts ticks, not seconds: its retry after 4 ticks comes to 4 x 0.25 = 1 second,
  // so a change here also changes that delay.
  static constexpr float kUpdateIntervalSeconds = 0.25f;
  static constexpr int kAfterGameWasLoadedPriority = 1;
  static constexpr int kGameWillRestartPriority = 0;

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<FeatureScheduleManager<T>>& d) {
    using Lanternfold::Dependency::OptionalDependency;
    // Any of these services may be absent, so the code below and the tracker test for null before
    // using one.
    d.Field(&FeatureScheduleManager::_appEvents, OptionalDependency());
    d.Field(&FeatureScheduleManager::_updateScheduler, OptionalDependency());
    d.Field(&FeatureScheduleManager::_sessionWatcher, OptionalDependency());
    d.Field(&FeatureScheduleManager::_feature, OptionalDependency());
    d.Field(&FeatureScheduleManager::_scheduleModel, OptionalDependency());
    d.Field(&FeatureScheduleManager::_featureStorage, OptionalDependency());
    d.Initializer(&FeatureScheduleManager::OnDependencyReady);
  }

  FeatureScheduleManager() : _forwarder(std::make_shared<Lanternfold::Utils::UpdateableForwarder>(this)) {}
  ~FeatureScheduleManager() override {
    // Revoking first stops the guarded load routine and restart callback from reaching a
    // half-destroyed object. Detach then cuts the forwarder's pointer to this, since the scheduler
    // may still share the forwarder.
    _life.Revoke();
    _forwarder->Detach();
    // The starter is built anew here, so the removal depends on its key matching the one added.
    if (_appEvents) _appEvents->AfterGameWasLoaded().Remove(AfterGameWasLoadedStarter());
    if (_updateScheduler) _updateScheduler->Remove(_forwarder.get());
  }
  FeatureScheduleManager(const FeatureScheduleManager&) = delete;
  FeatureScheduleManager& operator=(const FeatureScheduleManager&) = delete;

  // The qualified name matters: a plain Update() would call this override again without end.
  void Update() override { FeatureScheduleTracker::Update(); }

  const Liveness& Life() const { return _life; }

 private:
  void OnDependencyReady() {
    SetServices(_featureStorage, _sessionWatcher);
    if (!_appEvents) return;
    _appEvents->AfterGameWasLoaded().Add(kAfterGameWasLoadedPriority, AfterGameWasLoadedStarter());
    _restartHook = Lanternfold::AppEvents::AppEventsHook(
        _appEvents, &Lanternfold::AppEvents::IAppEvents::GameWillRestart, kGameWillRestartPriority,
        _life.Guard(), [this] { OnGameWillRestart(); });
  }

  Lanternfold::Utils::Func<Engyn::Routine> AfterGameWasLoadedStarter() {
    return Lanternfold::Utils::Func<Engyn::Routine>::Keyed(
        this, "AfterGameWasLoaded", [this] { return WhileAlive(_life.Guard(), AfterGameWasLoaded(this)); });
  }

  // Finishes in its first step.
  static Engyn::Routine AfterGameWasLoaded(FeatureScheduleManager* self) {
    // A static coroutine keeps self in its own frame, whereas a capturing lambda coroutine would
    // depend on the lambda still existing.
    self->StartSchedules();
    co_return;
  }

  void StartSchedules() {
    if (!_feature || !_feature->IsActive()) return;
    // Without a model the tracker still starts, on an empty list, which drops the handlers of an
    // earlier load.
    if (_scheduleModel)
      Start(_scheduleModel->Schedules());
    else
      Start({});
    if (_updateScheduler)
      _updateScheduler->Add(_forwarder, Lanternfold::Utils::UpdateableTimeMode::GameTimeUnscaled,
                            kUpdateIntervalSeconds);
  }

  void OnGameWillRestart() {
    if (!_feature || !_feature->IsActive()) return;
    Reset();
    // Only the registration goes; the forwarder itself stays for the next load to add again.
    if (_updateScheduler) _updateScheduler->Remove(_forwarder.get());
  }

  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  std::shared_ptr<Lanternfold::Utils::IUpdateScheduler> _updateScheduler;
  std::shared_ptr<Lanternfold::Connectivity::ISessionWatcher> _sessionWatcher;
  std::shared_ptr<Feature<T>> _feature;
  std::shared_ptr<FeatureScheduleModel<T>> _scheduleModel;
  std::shared_ptr<FeatureStorageManager<T>> _featureStorage;
  std::shared_ptr<Lanternfold::Utils::UpdateableForwarder> _forwarder;
  Lanternfold::AppEvents::AppEventsHook _restartHook;
  Liveness _life;
};

// Hands the feature's table to its schedule model; its manager member makes the container create
// the manager, which hooks the app's moments, before the game is loaded.
template <class T>
class FeatureComponentSchedule : public Engyn::Object, public IFeatureComponent<T> {
 public:
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<FeatureComponentSchedule<T>>& d) {
    d.Field(&FeatureComponentSchedule::_scheduleManager, Lanternfold::Dependency::OptionalDependency());
  }
  void InitWithConfig(const Lanternfold::Attributes::AttrDic& featureConfig) override {
    BaseScheduleModel().InitWithConfig(featureConfig);
  }
  // Has to return the same model the manager gets injected, or the parsed rows never reach the
  // tracker.
  virtual FeatureScheduleModel<T>& BaseScheduleModel() const = 0;

 protected:
  std::shared_ptr<FeatureScheduleManager<T>> _scheduleManager;
};
