/*
 * Reports popup openings, milestone claims and milestone resets to the event tracker. The app's
 * loaded notice subscribes to the sources and allows tracking; its restart notice undoes both.
 * Each handler builds a dictionary with its own field, and Track adds the common data and sends
 * the result.
 */
#include "game/features/ui/WrennaTrackingManager.hpp"

#include "game/features/WrennaMilestoneManager.hpp"
#include "game/model/PlayerModel.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::AppEvents::AppEventsHook;
using Lanternfold::AppEvents::IAppEvents;

void WrennaTrackingManager::OnDependencyReady() {
  if (!_appEvents) return;
  _loadedHook =
      AppEventsHook(_appEvents, &IAppEvents::GameWasLoaded, 0, _life.Guard(), [this] { OnGameLoaded(); });
  _restartHook = AppEventsHook(_appEvents, &IAppEvents::GameWillRestart, 0, _life.Guard(),
                               [this] { OnGameWillRestart(); });
}

void WrennaTrackingManager::OnGameLoaded() {
  _isReadyToTrack = true;
  // Drops earlier subscriptions, so a second loaded notice does not make each claim count twice.
  _subscriptions.clear();
  if (_milestoneManager) {
    _subscriptions.push_back(_milestoneManager->MilestoneClaimed.Subscribe(
        Engyn::Action<const WrennaMilestone&>::Bind(this, &WrennaTrackingManager::TrackMilestoneClaimed)));
    _subscriptions.push_back(_milestoneManager->MilestonesReset.Subscribe(
        Engyn::Action<int32_t>::Bind(this, &WrennaTrackingManager::TrackMilestonesReset)));
  }
  if (_popupInstantiator)
    _subscriptions.push_back(_popupInstantiator->PopupOpen().Subscribe(
        Engyn::Action<const std::string&>::Bind(this, &WrennaTrackingManager::TrackPopupOpen)));
}

void WrennaTrackingManager::OnGameWillRestart() {
  _isReadyToTrack = false;
  _subscriptions.clear();
}

void WrennaTrackingManager::TrackPopupOpen(const std::string& source) {
  auto data = MakeAttr<AttrDic>();
  data->SetValue("source", source);
  Track(kPopupOpenEvent, data);
}

void WrennaTrackingManager::TrackMilestoneClaimed(const WrennaMilestone& milestone) {
  auto data = MakeAttr<AttrDic>();
  data->SetValue("milestone_goal", milestone.Goal());
  Track(kMilestoneClaimedEvent, data);
}

void WrennaTrackingManager::TrackMilestonesReset(int32_t resetNumber) {
  auto data = MakeAttr<AttrDic>();
  data->SetValue("reset_number", resetNumber);
  Track(kMilestonesResetEvent, data);
}

// An event that arrives before loading or without a tracker is dropped, not queued. A claim at
// goal 100 goes out as one dictionary under kCategory, holding milestone_goal 100 beside the
// common fields.
void WrennaTrackingManager::Track(const std::string& eventId, const DicPtr& trackData) {
  if (!_isReadyToTrack || !_eventTracker) return;
  const DicPtr data = trackData ? trackData : MakeAttr<AttrDic>();
  FillCommonData(*data);
  auto wrapper = MakeAttr<AttrDic>();
  wrapper->Set(kCategory, data);
  _eventTracker->TrackEvent(eventId, wrapper, nullptr);
}

// Reads the values at the moment of sending. A missing service gives 0, so the three fields are
// present in each event.
void WrennaTrackingManager::FillCommonData(AttrDic& trackData) const {
  trackData.SetValue("level", _playerModel ? _playerModel->HighestLevelNotCompleted() : 0);
  trackData.SetValue("total_points", _milestoneManager ? _milestoneManager->MilestonePoints : 0);
  trackData.SetValue("time_left",
                     _scheduleManager ? _scheduleManager->RemainingScheduleSeconds() : int64_t{0});
}
