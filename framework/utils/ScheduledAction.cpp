/*
 * Runs an action from the update scheduler through a forwarder that it shares with the scheduler.
 * Start registers the forwarder and resets the count, Update runs the action and counts down, and
 * Stop removes the registration.
 */
#include "framework/utils/ScheduledAction.hpp"

#include <utility>

#include "framework/base/Log.hpp"

namespace Lanternfold::Utils {

ScheduledAction::ScheduledAction(std::shared_ptr<IUpdateScheduler> scheduler, Engyn::Action<> action,
                                 int iterations)
    : _action(std::move(action)),
      _scheduler(std::move(scheduler)),
      _iterations(iterations),
      _registration(std::make_shared<UpdateableForwarder>(this)) {}

ScheduledAction::~ScheduledAction() {
  if (_started) Stop();
  // The scheduler may still hold the forwarder, which was built with a raw pointer to this object.
  _registration->Detach();
}

void ScheduledAction::Start(float interval, UpdateableTimeMode mode) {
  if (_disposed) {
    Base::Log::d("ScheduledAction", "Start after Dispose ignored");
    return;
  }
  if (_started) Stop();
  _started = true;
  _currentIterations = _iterations;
  if (!_scheduler) return;
  if (interval > 0) {
    _scheduler->Add(_registration, mode, interval);
  } else {
    _scheduler->Add(_registration, UpdateableTimeMode::GameTimeUnscaled, 0);
  }
}

void ScheduledAction::Update() {
  _action();
  if (_currentIterations >= 1) {
    // With 2 iterations the first pass leaves 1 and the second stops; a count of 0 never gets
    // here.
    if (_currentIterations-- == 1) Stop();
  }
}

void ScheduledAction::Stop() {
  _started = false;
  if (_scheduler) _scheduler->Remove(_registration.get());
}

void ScheduledAction::Dispose() {
  // Must come before the reset, because Stop needs the scheduler to remove the registration.
  if (_started) Stop();
  _scheduler.reset();
  _action = {};
  _disposed = true;
}

}  // namespace Lanternfold::Utils
