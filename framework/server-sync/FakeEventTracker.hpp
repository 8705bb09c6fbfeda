#pragma once
#include <string>
#include <vector>

#include "framework/server-sync/IEventTracker.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ServerSync {

// For tests: raise GeneralError() yourself; Stop and every tracked event are recorded.
class FakeEventTracker : public Engyn::Object, public IEventTracker {
 public:
  struct TrackedEvent {
    std::string Name;
    Attributes::AttrPtr<Attributes::AttrDic> Data;
    bool HasDelegate = false;
  };

  int StopCalls = 0;
  bool Disposed = false;
  std::vector<TrackedEvent> Events;

  EventTrackerErrorEvent& GeneralError() override { return _generalError; }
  void Stop() override { ++StopCalls; }
  void TrackEvent(std::string_view eventName, const Attributes::AttrPtr<Attributes::AttrDic>& data,
                  Base::ErrorDelegate del) override {
    Events.push_back({std::string(eventName), data, static_cast<bool>(del)});
  }
  void Dispose() override { Disposed = true; }

 private:
  EventTrackerErrorEvent _generalError;
};

}  // namespace Lanternfold::ServerSync
