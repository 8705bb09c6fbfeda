/*
 * Keeps a feature's active-event settings in step with its schedule. The schedule manager's events
 * bring a schedule to the component, which passes the schedule's FullData to the model; the model
 * stores that row, reads the title, then lets the concrete model read its own keys. Injection ends
 * in OnDependencyReady(), which hooks the two app events, and those in turn create and drop the
 * schedule subscriptions.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "game/features/Feature.hpp"
#include "game/features/FeatureScheduleManager.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

// The settings of the schedule row that is current, read by the feature's screens. It keeps the
// last row handed to it; nothing clears it when an occurrence ends or the game restarts.
template <class T>
class FeatureActiveEventModel : public Engyn::Object {
 public:
  using AttrDic = Lanternfold::Attributes::AttrDic;
  static constexpr const char* _kTidEventTitle = "tid_event_title";

  void SetData(const Lanternfold::Attributes::AttrPtr<AttrDic>& featureConfig) {
    // A null row becomes an empty dictionary, because SetConfig() dereferences the pointer without
    // a check. The pointer is kept as given, with no Clone() as in FeatureModel.
    _featureConfig = featureConfig ? featureConfig : Lanternfold::Attributes::MakeAttr<AttrDic>();
    SetConfig();
  }
  // Needs a stored row, so SetData() has to come first. The title is read before the virtual
  // overload runs, so a concrete model can already use TidEventTitle() there.
  void SetConfig() {
    _tidEventTitle = _featureConfig->GetValue(_kTidEventTitle)->ToString();
    SetConfig(*_featureConfig);
  }
  const std::string& TidEventTitle() const { return _tidEventTitle; }
  // The row last handed over; none before the first.
  const Lanternfold::Attributes::AttrPtr<AttrDic>& Row() const { return _featureConfig; }

 protected:
  // Where a feature reads its own per-occurrence keys.
  virtual void SetConfig(const AttrDic& featureConfig) = 0;

  Lanternfold::Attributes::AttrPtr<AttrDic> _featureConfig;

 private:
  std::string _tidEventTitle;
};

// Marks a feature's active-event component; nothing resolves it.
class IFeatureActiveEventComponent {
 public:
  virtual ~IFeatureActiveEventComponent() = default;
};

// Hands the active-event model the row of every occurrence that starts, is previewed or is
// checked for pending rewards, from game-was-loaded to game-will-restart.
template <class T>
class FeatureComponentActiveEvent : public Engyn::Object,
                                    public IFeatureActiveEventComponent,
                                    public IFeatureComponent<T> {
 public:
  using SchedulePtr = FeatureScheduleTracker::SchedulePtr;

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<FeatureComponentActiveEvent<T>>& d) {
    using Lanternfold::Dependency::OptionalDependency;
    // Each of the three may be absent and is tested before use: without app events nothing is
    // hooked, without the schedule manager nothing is subscribed, and without the model the rows
    // are dropped.
    d.Field(&FeatureComponentActiveEvent::_scheduleManager, OptionalDependency());
    d.Field(&FeatureComponentActiveEvent::_activeEventManager, OptionalDependency());
    d.Field(&FeatureComponentActiveEvent::_appEvents, OptionalDependency());
    d.Initializer(&FeatureComponentActiveEvent::OnDependencyReady);
  }

  // Empty because the settings arrive with the schedule events, not with the feature's table; the
  // component interface still demands an override.
  void InitWithConfig(const Lanternfold::Attributes::AttrDic&) override {}
  const Liveness& Life() const { return _life; }

 protected:
  void OnDependencyReady() {
    if (!_appEvents) return;
    using Lanternfold::AppEvents::IAppEvents;
    _loadedHook = Lanternfold::AppEvents::AppEventsHook(_appEvents, &IAppEvents::GameWasLoaded, 0,
                                                        _life.Guard(), [this] { OnGameLoaded(); });
    _restartHook = Lanternfold::AppEvents::AppEventsHook(_appEvents, &IAppEvents::GameWillRestart, 0,
                                                         _life.Guard(), [this] { OnGameWillRestart(); });
  }

  void OnGameLoaded() {
    // Clearing first means that a second load with no restart in between does not leave two sets
    // of subscriptions.
    _subscriptions.clear();
    if (!_scheduleManager) return;
    // One action serves both events that pass just a schedule. ScheduleStarted also passes a
    // number, so it goes through OnStarted(), which drops it.
    auto onRow = Engyn::Action<const SchedulePtr&>::Bind(this, &FeatureComponentActiveEvent::OnRow);
    _subscriptions.push_back(_scheduleManager->SchedulePreviewStarted.Subscribe(onRow));
    _subscriptions.push_back(_scheduleManager->CheckPendingRewardsInLastSchedule.Subscribe(onRow));
    _subscriptions.push_back(_scheduleManager->ScheduleStarted.Subscribe(
        Engyn::Action<const SchedulePtr&, int32_t>::Bind(this, &FeatureComponentActiveEvent::OnStarted)));
  }
  void OnGameWillRestart() { _subscriptions.clear(); }

  std::shared_ptr<FeatureScheduleManager<T>> _scheduleManager;
  std::shared_ptr<FeatureActiveEventModel<T>> _activeEventManager;
  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;

 private:
  void OnRow(const SchedulePtr& schedule) {
    // A null schedule leaves the model on its previous row.
    if (_activeEventManager && schedule) _activeEventManager->SetData(schedule->FullData);
  }
  void OnStarted(const SchedulePtr& schedule, int32_t) { OnRow(schedule); }

  std::vector<Engyn::Subscription> _subscriptions;
  Lanternfold::AppEvents::AppEventsHook _loadedHook;
  Lanternfold::AppEvents::AppEventsHook _restartHook;
  // Declared last and so destroyed first, ahead of the hooks that were given its guard.
  Liveness _life;
};
