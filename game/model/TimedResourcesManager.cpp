/*
 * Runs the timed resources down by one a second and settles the time the game was closed. When the
 * game has loaded, the wallet is first charged for the seconds since the last saved time stamp,
 * and then the ticks start. A tick takes one unit, adds it to the count of its type and saves a
 * new stamp. Going to the background reports the counts and clears them, and a restart stops the
 * ticks. The counts are thus what was taken during play and not yet reported.
 */
#include "game/model/TimedResourcesManager.hpp"

#include <algorithm>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "framework/utils/UpdateableForwarder.hpp"
#include "game/model/PlayerModel.hpp"

namespace {
// A type listed here is settled at load and, through ResetConsumedResources, also counted down and
// reported.
constexpr QPResourcesUtils::ResourceType kTimedResources[] = {QPResourcesUtils::ResourceType::TIMED_NO_ADS};
}

TimedResourcesManager::TimedResourcesManager()
    : _ticks(std::make_shared<Lanternfold::Utils::UpdateableForwarder>(this)) {
  ResetConsumedResources();
}

TimedResourcesManager::~TimedResourcesManager() {
  // The scheduler shares the forwarder, which was built on a raw `this` and may outlive the
  // manager, so it is detached first.
  _ticks->Detach();
  if (_updateScheduler) _updateScheduler->Remove(_ticks.get());
  Subscribe(false);
}

void TimedResourcesManager::SetAppEvents(std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents) {
  // Subscribe works on the current _appEvents, so the handlers must come off before the pointer is
  // replaced.
  Subscribe(false);
  _appEvents = std::move(appEvents);
  Subscribe(true);
}

void TimedResourcesManager::Subscribe(bool add) {
  if (!_appEvents) return;
  // Removal passes newly bound actions, so it relies on actions comparing by object and method
  // rather than by identity.
  auto loaded = Engyn::Action<>::Bind(this, &TimedResourcesManager::OnGameLoaded);
  auto restart = Engyn::Action<>::Bind(this, &TimedResourcesManager::OnGameWillRestart);
  auto background = Engyn::Action<>::Bind(this, &TimedResourcesManager::OnWillGoBackground);
  if (add) {
    _appEvents->GameWasLoaded().Add(kGameLoadedPriority, loaded);
    _appEvents->GameWillRestart().Add(kGameWillRestartPriority, restart);
    _appEvents->WillGoBackground().Add(kWillGoBackgroundPriority, background);
  } else {
    _appEvents->GameWasLoaded().Remove(loaded);
    _appEvents->GameWillRestart().Remove(restart);
    _appEvents->WillGoBackground().Remove(background);
  }
}

// Leaves a zero entry per timed type, not an empty list: Update walks these entries, and a type
// without one would not run down.
void TimedResourcesManager::ResetConsumedResources() {
  _consumedResources.clear();
  for (ResourceType type : kTimedResources) _consumedResources.emplace_back(type, 0);
}

void TimedResourcesManager::OnGameLoaded() {
  if (_playerModel) {
    // A stored time stamp ahead of the clock counts as no time passed.
    const int64_t elapsed = std::max<int64_t>(0, Lanternfold::Utils::TimeUtils::Timestamp() -
                                                     _playerModel->Profile.TimeResourcesLastSaveTimestamp());
    for (ResourceType type : kTimedResources) {
      const int64_t amount = QPResourcesUtils::GetResource(_playerModel.get(), type);
      // Takes no more than the wallet holds: with 100 left and 30 seconds elapsed it takes 30,
      // with 20 left it takes 20 and ends at 0.
      const int64_t taken = std::min(amount, elapsed);
      if (amount == 0 || taken == 0) continue;
      // Tracked as every wallet change: through the root once it has started.
      QPResourcesUtils::ModifyResourceTracked(*_playerModel, type, -taken, EconomyTracking::FromRoot(),
                                              LoadCategory, "", "");
    }
  }
  ResetConsumedResources();
  if (_updateScheduler)
    _updateScheduler->Add(_ticks, Lanternfold::Utils::UpdateableTimeMode::RealTime, kTickInterval);
}

void TimedResourcesManager::Update() {
  if (!_playerModel) return;
  for (auto& [type, count] : _consumedResources) {
    if (!QPResourcesUtils::ModifyResource(*_playerModel, type, -1, false)) continue;
    ++count;
    if (QPResourcesUtils::GetResource(_playerModel.get(), type) == 0) {
      if (_economyTracker)
        _economyTracker->TrackEconomy(
            {type, QPResourcesUtils::ResourceTypeToName(type), -count, nullptr, InGameCategory, "", ""});
      // These units have just been reported; keeping the count would report them again on the way
      // to the background.
      count = 0;
    }
  }
  _playerModel->Profile.SetTimeResourcesLastSaveTimestamp(Lanternfold::Utils::TimeUtils::Timestamp());
}

void TimedResourcesManager::OnWillGoBackground() {
  for (const auto& [type, count] : _consumedResources)
    if (_economyTracker)
      _economyTracker->TrackEconomy(
          {type, QPResourcesUtils::ResourceTypeToName(type), -count, nullptr, BackgroundCategory, "", ""});
  ResetConsumedResources();
}

void TimedResourcesManager::OnGameWillRestart() {
  if (_updateScheduler) _updateScheduler->Remove(_ticks.get());
}
