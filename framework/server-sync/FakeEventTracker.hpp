#pragma once
#include "framework/server-sync/IEventTracker.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ServerSync {

// For tests: raise GeneralError() yourself; Stop is recorded.
class FakeEventTracker : public Engyn::Object, public IEventTracker {
 public:
  int StopCalls = 0;
  bool Disposed = false;

  EventTrackerErrorEvent& GeneralError() override { return _generalError; }
  void Stop() override { ++StopCalls; }
  void Dispose() override { Disposed = true; }

 private:
  EventTrackerErrorEvent _generalError;
};

}  // namespace Lanternfold::ServerSync
