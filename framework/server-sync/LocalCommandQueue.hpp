/*
 * Keeps waiting commands in a vector behind the ICommandQueue interface and takes part in the
 * updates of a scheduler. The settings are plain public fields that are set before Initialize,
 * which hooks the app events and starts the queue. Code written for a posting queue can use it
 * unchanged: Synced is true at any time, and the inline members read or change nothing but this
 * object's own fields.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/server-sync/ICommandQueue.hpp"
#include "framework/server-sync/PackedCommand.hpp"
#include "framework/server-sync/Packet.hpp"
#include "framework/utils/IUpdateable.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::AppEvents {
// A forward declaration is enough here, as the class holds these types only through shared_ptr.
class IAppEvents;
}
namespace Lanternfold::Utils {
class IUpdateScheduler;
class UpdateableForwarder;
}  // namespace Lanternfold::Utils

namespace Lanternfold::ServerSync {

// The queue of builds without a back end: nothing is posted, and every command is completed with
// no response and no error at each interval, send or trip to the background, so nothing gathers.
class LocalCommandQueue : public Engyn::Object, public ICommandQueue, public Utils::IUpdateable {
 public:
  LocalCommandQueue(std::shared_ptr<Utils::IUpdateScheduler> scheduler,
                    std::shared_ptr<AppEvents::IAppEvents> appEvents);
  ~LocalCommandQueue() override;
  LocalCommandQueue(const LocalCommandQueue&) = delete;
  LocalCommandQueue& operator=(const LocalCommandQueue&) = delete;

  int32_t SendIntervalSeconds = 0;
  bool PingEnabled = true;

  // Hooks the app events and starts (the container's initialiser, once the settings are set).
  void Initialize();
  void Start();
  // Drops the waiting entries along with their callbacks, none of which is called. The running
  // state, the auto sync delegate and the events stay as they are.
  void Reset() { _commands.clear(); }
  bool Running() const { return _running; }
  // Does not look at `_commands`, so it is true even while Count is above zero.
  bool Synced() const { return true; }
  int32_t Remove(const Packet::FilterDelegate& filter);
  size_t Count() const { return _commands.size(); }
  Engyn::Event<bool>& SyncChange() { return _syncChange; }

  // ICommandQueue
  CommandQueueErrorEvent& GeneralError() override { return _generalError; }
  void Stop() override;
  void SetAutoSync(SyncDelegate sync) override { _autoSync = std::move(sync); }
  bool AutoSyncEnabled() const override { return _autoSyncEnabled; }
  void SetAutoSyncEnabled(bool enabled) override { _autoSyncEnabled = enabled; }
  // Reads the public field at each call, so a changed interval shows at the next one.
  int32_t SendInterval() const override { return SendIntervalSeconds; }
  void Send(std::function<void()> finish) override;
  // The function passed in is neither kept nor called.
  void Flush(std::function<void()>) override {}
  void Add(std::shared_ptr<Command> cmd, CommandResponseDelegate callback) override;
  CommandErrorEvent& CommandError() override { return _commandError; }
  CommandResponseEvent& CommandResponse() override { return _commandResponse; }
  void Dispose() override;

  // IUpdateable
  void Update() override;

 private:
  void Complete();
  void RunAutoSync();
  void OnGameWillRestart();
  void Unhook();

  std::shared_ptr<Utils::IUpdateScheduler> _scheduler;
  std::shared_ptr<AppEvents::IAppEvents> _appEvents;
  AppEvents::AppEventsHook _backgroundHook, _restartHook;
  std::shared_ptr<Utils::UpdateableForwarder> _forwarder;
  std::vector<PackedCommand> _commands;
  SyncDelegate _autoSync;
  bool _autoSyncEnabled = true;
  bool _running = false;
  CommandQueueErrorEvent _generalError;
  CommandErrorEvent _commandError;
  CommandResponseEvent _commandResponse;
  Engyn::Event<bool> _syncChange;
  // Declared last and therefore destroyed first, before the hooks, the forwarder and the commands.
  // A member added below it would be destroyed earlier still.
  Liveness _life;
};

}  // namespace Lanternfold::ServerSync
