#pragma once
#include <memory>
#include <vector>

#include "framework/server-sync/ICommandQueue.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ServerSync {

// For tests: raise GeneralError() yourself; Stop, AutoSync, Send and Flush are recorded, and the
// send interval is a field; added commands are kept with their callbacks.
class FakeCommandQueue : public Engyn::Object, public ICommandQueue {
 public:
  int StopCalls = 0;
  int SendCalls = 0;
  int SendCallsWithFinish = 0;
  int FlushCalls = 0;
  int FlushCallsWithCallback = 0;
  int32_t Interval = DefaultSendInterval;
  bool Disposed = false;
  bool AutoSyncOn = true;
  SyncDelegate AutoSync;
  struct Added {
    std::shared_ptr<Command> Cmd;
    CommandResponseDelegate Callback;
  };
  std::vector<Added> Commands;

  CommandQueueErrorEvent& GeneralError() override { return _generalError; }
  void Stop() override { ++StopCalls; }
  void SetAutoSync(SyncDelegate sync) override { AutoSync = std::move(sync); }
  bool AutoSyncEnabled() const override { return AutoSyncOn; }
  void SetAutoSyncEnabled(bool enabled) override { AutoSyncOn = enabled; }
  int32_t SendInterval() const override { return Interval; }
  void Send(std::function<void()> finish) override {
    ++SendCalls;
    if (finish) ++SendCallsWithFinish;
  }
  void Flush(std::function<void()> callback) override {
    ++FlushCalls;
    if (callback) ++FlushCallsWithCallback;
  }
  void Add(std::shared_ptr<Command> cmd, CommandResponseDelegate callback) override {
    Commands.push_back({std::move(cmd), std::move(callback)});
  }
  CommandErrorEvent& CommandError() override { return _commandError; }
  CommandResponseEvent& CommandResponse() override { return _commandResponse; }
  void Dispose() override { Disposed = true; }

 private:
  CommandQueueErrorEvent _generalError;
  CommandErrorEvent _commandError;
  CommandResponseEvent _commandResponse;
};

}  // namespace Lanternfold::ServerSync
