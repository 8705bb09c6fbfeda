/*
 * Answers queued commands on the spot instead of sending them anywhere: each pass runs the
 * auto-sync delegate and then calls every waiting command's callback with no response and no
 * error. Passes come from the scheduler, from Send and from the app going to the background. A
 * game restart answers what is waiting without an auto-sync, then resets the queue.
 */
#include "framework/server-sync/LocalCommandQueue.hpp"

#include <exception>
#include <utility>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/base/Log.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/UpdateableForwarder.hpp"

namespace Lanternfold::ServerSync {

LocalCommandQueue::LocalCommandQueue(std::shared_ptr<Utils::IUpdateScheduler> scheduler,
                                     std::shared_ptr<AppEvents::IAppEvents> appEvents)
    : _scheduler(std::move(scheduler)),
      _appEvents(std::move(appEvents)),
      _forwarder(std::make_shared<Utils::UpdateableForwarder>(this)) {}

// Detached first, so a scheduler pass still holding the forwarder can't reach a dying queue.
LocalCommandQueue::~LocalCommandQueue() {
  _forwarder->Detach();
  if (_running && _scheduler) _scheduler->Remove(_forwarder.get());
  Unhook();
}

void LocalCommandQueue::Initialize() {
  // A repeated call doesn't hook twice, though it still calls Start.
  if (_appEvents && !_backgroundHook.Active()) {
    using AppEvents::IAppEvents;
    _backgroundHook =
        AppEvents::AppEventsHook(_appEvents, &IAppEvents::WillGoBackground, -25, _life.Guard(), [this] {
          RunAutoSync();
          Complete();
        });
    _restartHook = AppEvents::AppEventsHook(_appEvents, &IAppEvents::GameWillRestart, -25, _life.Guard(),
                                            [this] { OnGameWillRestart(); });
  }
  Start();
}

void LocalCommandQueue::Unhook() {
  _backgroundHook.Reset();
  _restartHook.Reset();
}

void LocalCommandQueue::Start() {
  if (_scheduler)
    _scheduler->Add(std::static_pointer_cast<Utils::IUpdateable>(_forwarder),
                    Utils::UpdateableTimeMode::GameTimeUnscaled, static_cast<float>(SendIntervalSeconds));
  _running = true;
}

void LocalCommandQueue::Stop() {
  if (_scheduler) _scheduler->Remove(_forwarder.get());
  _running = false;
}

void LocalCommandQueue::Add(std::shared_ptr<Command> cmd, CommandResponseDelegate callback) {
  _commands.emplace_back(std::move(cmd), std::move(callback));
}

int32_t LocalCommandQueue::Remove(const Packet::FilterDelegate& filter) {
  if (!filter) return 0;
  int32_t removed = 0;
  // Runs from the back so that an erase doesn't shift the entries still to be tested.
  for (size_t i = _commands.size(); i-- > 0;) {
    if (!filter(_commands[i])) continue;
    _commands.erase(_commands.begin() + static_cast<std::ptrdiff_t>(i));
    ++removed;
  }
  return removed;
}

void LocalCommandQueue::Update() {
  RunAutoSync();
  Complete();
}

// Everything happens within the call: finish runs after the callbacks and before Send returns.
void LocalCommandQueue::Send(std::function<void()> finish) {
  RunAutoSync();
  Complete();
  if (finish) finish();
}

void LocalCommandQueue::RunAutoSync() {
  if (!_autoSyncEnabled || !_autoSync) return;
  // A failing auto-sync is logged, and the commands are still completed.
  try {
    (void)_autoSync();
  } catch (const std::exception& e) {
    Base::Log::x(e);
  }
}

void LocalCommandQueue::Complete() {
  // The commands there now; one a callback adds waits for the next pass. A callback that throws
  // leaves the list as it is: the caller hears of it.
  const size_t count = _commands.size();
  for (size_t i = 0; i < count; ++i) {
    // Copied out because a callback may add commands, which can move the stored ones during the
    // call.
    auto finished = _commands[i].Finished;
    if (finished) finished(nullptr, std::nullopt);
  }
  _commands.erase(_commands.begin(), _commands.begin() + static_cast<std::ptrdiff_t>(count));
}

// Auto-sync is off meanwhile, so a callback that calls Send can't trigger one. The queue stays
// stopped until Start.
void LocalCommandQueue::OnGameWillRestart() {
  const bool autoSync = _autoSyncEnabled;
  _autoSyncEnabled = false;
  if (_running) {
    Stop();
    Complete();
  }
  Reset();
  _autoSyncEnabled = autoSync;
}

void LocalCommandQueue::Dispose() {
  Stop();
  Reset();
  // Releases whatever the delegate has captured.
  _autoSync = nullptr;
  Unhook();
}

}  // namespace Lanternfold::ServerSync
