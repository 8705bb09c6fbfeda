#pragma once
#include "framework/server-sync/ICommandQueue.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ServerSync {

// For tests: raise GeneralError() yourself; Stop and AutoSync are recorded.
class FakeCommandQueue : public Engyn::Object, public ICommandQueue {
 public:
  int StopCalls = 0;
  bool Disposed = false;
  SyncDelegate AutoSync;

  CommandQueueErrorEvent& GeneralError() override { return _generalError; }
  void Stop() override { ++StopCalls; }
  void SetAutoSync(SyncDelegate sync) override { AutoSync = std::move(sync); }
  void Dispose() override { Disposed = true; }

 private:
  CommandQueueErrorEvent _generalError;
};

}  // namespace Lanternfold::ServerSync
