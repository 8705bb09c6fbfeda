/*
 * Declares the component that turns popup openings, milestone claims and chain resets into tracked
 * events. Its collaborators arrive by field injection, with OnDependencyReady registered as the
 * initializer. Three typed entry points sit beside a general Track that takes an event id and a
 * dictionary, while FillCommonData writes into a dictionary owned by its caller.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "game/features/Feature.hpp"
#include "game/features/FeatureScheduleManager.hpp"
#include "game/features/WrennaMilestoneManager.hpp"
#include "game/features/ui/IFeaturePopupInstantiator.hpp"
#include "game/model/PlayerModel.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

class WrennaFeature;

// Reports the popup's opening, each claim and each restart of the chain, from game-was-loaded to
// game-will-restart; events outside that window are dropped.
class WrennaTrackingManager : public Engyn::Object, public IFeatureComponent<WrennaFeature> {
 public:
  using AttrDic = Lanternfold::Attributes::AttrDic;
  using DicPtr = Lanternfold::Attributes::AttrPtr<AttrDic>;

  // The three event ids below repeat this prefix by hand and are not built from it, so a rename
  // has to change all four strings together.
  static constexpr const char* kCategory = "wrenna";
  static constexpr const char* kPopupOpenEvent = "wrenna.popup_open";
  static constexpr const char* kMilestoneClaimedEvent = "wrenna.milestone_claimed";
  static constexpr const char* kMilestonesResetEvent = "wrenna.milestones_reset";

  // Every dependency is declared optional, so any of the six pointers may be null and code that
  // uses one has to check it first.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<WrennaTrackingManager>& d) {
    using Lanternfold::Dependency::OptionalDependency;
    d.Field(&WrennaTrackingManager::_appEvents, OptionalDependency());
    d.Field(&WrennaTrackingManager::_eventTracker, OptionalDependency());
    d.Field(&WrennaTrackingManager::_playerModel, OptionalDependency());
    d.Field(&WrennaTrackingManager::_milestoneManager, OptionalDependency());
    d.Field(&WrennaTrackingManager::_scheduleManager, OptionalDependency());
    d.Field(&WrennaTrackingManager::_popupInstantiator, OptionalDependency());
    d.Initializer(&WrennaTrackingManager::OnDependencyReady);
  }

  // Nothing here is read from the feature's configuration, so the override stays empty.
  void InitWithConfig(const AttrDic&) override {}

  void TrackPopupOpen(const std::string& source);
  void TrackMilestoneClaimed(const WrennaMilestone& milestone);
  void TrackMilestonesReset(int32_t resetNumber);
  void Track(const std::string& eventId, const DicPtr& trackData);
  void FillCommonData(AttrDic& trackData) const;

  const Liveness& Life() const { return _life; }

 private:
  void OnDependencyReady();
  void OnGameLoaded();
  void OnGameWillRestart();

  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  std::shared_ptr<Lanternfold::ServerSync::IEventTracker> _eventTracker;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<WrennaMilestoneManager> _milestoneManager;
  std::shared_ptr<FeatureScheduleManager<WrennaFeature>> _scheduleManager;
  std::shared_ptr<IFeaturePopupInstantiator<WrennaFeature>> _popupInstantiator;
  // False from construction, so an event raised before the game has loaded falls outside the
  // reporting window.
  bool _isReadyToTrack = false;
  std::vector<Engyn::Subscription> _subscriptions;
  Lanternfold::AppEvents::AppEventsHook _loadedHook;
  Lanternfold::AppEvents::AppEventsHook _restartHook;
  // Declared last and so destroyed first: on teardown it ends before the hooks, the subscriptions
  // and the service pointers above are released.
  Liveness _life;
};
