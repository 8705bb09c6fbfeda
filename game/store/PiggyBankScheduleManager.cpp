/*
 * Tracks whether one of the bank's weekly windows is open and raises events when that changes. A
 * game load checks the schedule and registers the forwarder with the update scheduler; its ticks
 * reach UpdateTime, which looks for an open window while none runs and otherwise counts down to
 * the stored end. A restart takes the ticks away until the next load.
 */
#include "game/store/PiggyBankScheduleManager.hpp"

#include <algorithm>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/TimeSpan.hpp"
#include "framework/utils/UpdateableForwarder.hpp"
#include "game/model/DateUtils.hpp"
#include "game/store/IPiggyBankModel.hpp"
#include "game/store/PiggyBankSchedule.hpp"

using Lanternfold::Utils::DateTime;
using Lanternfold::Utils::TimeSpan;

PiggyBankScheduleManager::PiggyBankScheduleManager()
    : _ticks(std::make_shared<Lanternfold::Utils::UpdateableForwarder>(this)) {}

PiggyBankScheduleManager::~PiggyBankScheduleManager() {
  // The hooks' lambdas capture this, so their guard is revoked first. The forwarder is shared with
  // the scheduler and may outlive the manager, hence the Detach.
  _life.Revoke();
  _ticks->Detach();
  if (_updateScheduler) _updateScheduler->Remove(_ticks.get());
}

void PiggyBankScheduleManager::SetServices(std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents,
                                           std::shared_ptr<IPiggyBankModel> model,
                                           std::shared_ptr<Lanternfold::Utils::IUpdateScheduler> scheduler) {
  _appEvents = std::move(appEvents);
  _piggyBankModel = std::move(model);
  _updateScheduler = std::move(scheduler);
  // Comes after the assignments, since hooking needs _appEvents to be set.
  OnDependencyReady();
}

void PiggyBankScheduleManager::OnDependencyReady() {
  if (!_appEvents) return;
  using Lanternfold::AppEvents::IAppEvents;
  _loadedHook = Lanternfold::AppEvents::AppEventsHook(
      _appEvents, &IAppEvents::GameWasLoaded, kGameLoadedPriority, _life.Guard(), [this] { OnGameLoaded(); });
  _restartHook = Lanternfold::AppEvents::AppEventsHook(_appEvents, &IAppEvents::GameWillRestart,
                                                       kGameWillRestartPriority, _life.Guard(),
                                                       [this] { OnGameWillRestart(); });
}

void PiggyBankScheduleManager::OnGameLoaded() {
  // Checked at once, so a window that is already open is known before the first tick.
  CheckSchedule();
  if (_updateScheduler)
    _updateScheduler->Add(_ticks, Lanternfold::Utils::UpdateableTimeMode::GameTimeUnscaled,
                          kUpdateIntervalSeconds);
}

void PiggyBankScheduleManager::OnGameWillRestart() {
  // The running flag and the end stay as they are; CheckSchedule at the next load works them out
  // again.
  if (_updateScheduler) _updateScheduler->Remove(_ticks.get());
}

// For a Monday window starting at 72000, a Wednesday gives that week's Monday at 20:00. Monday at
// 10:00 gives 20:00 of the same day, which is still ahead.
DateTime PiggyBankScheduleManager::GetLastStartDateForSchedule(const PiggyBankSchedule& schedule,
                                                               const DateTime& today) {
  return DateUtils::GetPreviousDayOfWeekForDate(schedule.DayOfWeek(), today) +
         TimeSpan::FromSeconds(static_cast<double>(schedule.StartTime()));
}

void PiggyBankScheduleManager::CheckSchedule() {
  // Starting from false means that a window still open after a restart raises ScheduleStarted
  // again.
  _isScheduleRunning = false;
  if (!_piggyBankModel) return;
  const DateTime now = DateUtils::NowLocal();
  for (const PiggyBankSchedule& window : _piggyBankModel->ScheduleModel()) {
    const DateTime start = GetLastStartDateForSchedule(window, now);
    // A window past the calendar's end never runs.
    const int64_t maxSeconds = (DateTime::MaxTicks - start.Ticks()) / TimeSpan::TicksPerSecond;
    // On the window's own weekday the start can still lie ahead; such a window is passed over and
    // the next one tried.
    if (window.Duration() <= 0 || now < start) continue;
    // The cap comes before the multiplication, so neither the product nor the sum can pass
    // MaxTicks. A start at 20:00 with 7200 seconds ends at 22:00.
    const DateTime end = start + TimeSpan(std::min(window.Duration(), maxSeconds) * TimeSpan::TicksPerSecond);
    if (now < end) {
      _isScheduleRunning = true;
      // Flag and end are set before the event, so listeners already see the window as running.
      _currentScheduleEnd = end;
      _scheduleStarted.Raise();
      return;
    }
  }
}

void PiggyBankScheduleManager::UpdateTime() {
  if (!_isScheduleRunning) {
    // The tick that finds a window stops here; the countdown begins with the next one.
    CheckSchedule();
    return;
  }
  const int64_t left = (_currentScheduleEnd - DateUtils::NowLocal()).Ticks() / TimeSpan::TicksPerSecond;
  // Once the clock has passed the end the difference is negative, and -5 is stored as 0.
  _remainingSecondsToPurchase = std::max<int64_t>(0, left);
  if (_remainingSecondsToPurchase == 0) {
    _isScheduleRunning = false;
    _scheduleFinished.Raise();
  }
}
