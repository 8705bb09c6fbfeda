/*
 * Reports the game's install to a set of named trackers. Init subscribes to the game load and
 * works out from storage whether this is a first run; the load event then reaches OnGameLoaded,
 * which reports through TrackInstall and unsubscribes. A tracker has to be added before that event
 * to be part of the report. Data coming back from a tracker goes to the event hook, in debug mode.
 */
#include "framework/marketing/LanternfoldMarketingAttributionManager.hpp"

#include <string>

#include "framework/attributes/AttrBool.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Marketing {

LanternfoldMarketingAttributionManager::~LanternfoldMarketingAttributionManager() {
  Dispose();
}

// Builds a new action on each call. Removal relies on it comparing equal to the one added, so
// Init, OnGameLoaded and Dispose must all go through here.
Engyn::Action<> LanternfoldMarketingAttributionManager::GameLoadedAction() {
  return Engyn::Action<>::Bind(static_cast<LanternfoldMarketingAttributionManager*>(this),
                               &LanternfoldMarketingAttributionManager::OnGameLoaded);
}

Engyn::Action<const TrackerAttributionData&> LanternfoldMarketingAttributionManager::DataAction() {
  return Engyn::Action<const TrackerAttributionData&>::Bind(
      static_cast<LanternfoldMarketingAttributionManager*>(this),
      &LanternfoldMarketingAttributionManager::OnTrackerReceivedData);
}

void LanternfoldMarketingAttributionManager::Init() {
  if (_appEvents && !_listening) {
    _appEvents->GameWasLoaded().Add(0, GameLoadedAction());
    _listening = true;
  }
  if (!_storage) return;
  if (_storage->Has(AppPreviouslyInstalledForMarketing)) {
    Attributes::AttrPtr<Attributes::Attr> stored = _storage->Load(AppPreviouslyInstalledForMarketing);
    // An entry that fails to load, is not a plain value or reads as false counts as a first run,
    // and true is then saved over it.
    _appPreviouslyInstalled = stored && stored->IsValue() && stored->AsValue()->ToBool();
  }
  // The flag in memory stays false for this first run.
  if (!_appPreviouslyInstalled)
    _storage->Save(AppPreviouslyInstalledForMarketing, Attributes::MakeAttr<Attributes::AttrBool>(true));
}

void LanternfoldMarketingAttributionManager::AddTracker(std::shared_ptr<IMarketingTracker> tracker) {
  if (!tracker) return;
  if (_trackers.contains(tracker->Name())) throw Engyn::InvalidOperationError(DuplicateTrackerText);
  tracker->DataReceived() += DataAction();
  // std::move is only a cast here; the pointer is emptied inside emplace, after Name() has been
  // read.
  _trackers.emplace(tracker->Name(), std::move(tracker));
}

std::shared_ptr<IMarketingTracker> LanternfoldMarketingAttributionManager::GetTracker(
    const std::string& name) const {
  auto it = _trackers.find(name);
  return it == _trackers.end() ? nullptr : it->second;
}

void LanternfoldMarketingAttributionManager::OnGameLoaded() {
  TrackInstall();
  if (_appEvents && _listening) {
    _appEvents->GameWasLoaded().Remove(GameLoadedAction());
    _listening = false;
  }
}

void LanternfoldMarketingAttributionManager::TrackInstall() {
  const std::string userId = _userService ? std::to_string(_userService->UserId()) : std::string("0");
  for (const auto& [name, tracker] : _trackers) {
    // The user id is set before the install is reported, an order the tests check.
    tracker->SetUserID(userId);
    tracker->TrackInstall(!_appPreviouslyInstalled);
  }
}

void LanternfoldMarketingAttributionManager::OnTrackerReceivedData(const TrackerAttributionData& data) {
  if (_debugMode && _trackEvent) _trackEvent(MarketingLogEventName, data.ToAttrDic(), {});
}

void LanternfoldMarketingAttributionManager::Dispose() {
  // The trackers stay in the map, so GetTracker still finds them afterwards.
  for (const auto& [name, tracker] : _trackers) tracker->DataReceived() -= DataAction();
  if (_appEvents && _listening) _appEvents->GameWasLoaded().Remove(GameLoadedAction());
  _listening = false;
}

}  // namespace Lanternfold::Marketing
