#pragma once
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ServerSync {

// For tests: raise GeneralError() yourself; Stop and every tracked event, funnel step and wallet
// change are recorded. Events get the DataSetup handlers' fields, as the tracker gives them.
class FakeEventTracker : public Engyn::Object, public IEventTracker {
 public:
  struct TrackedEvent {
    std::string Name;
    Attributes::AttrPtr<Attributes::AttrDic> Data;
    bool HasDelegate = false;
    bool System = false;
  };

  int StopCalls = 0;
  bool Disposed = false;
  std::vector<TrackedEvent> Events;
  std::vector<FunnelOperation> Funnels;
  std::vector<ResourceOperation> Resources;

  EventDataSetupEvent& DataSetup() override { return _dataSetup; }
  EventTrackerErrorEvent& GeneralError() override { return _generalError; }
  void Stop() override { ++StopCalls; }
  void TrackEvent(std::string_view eventName, const Attributes::AttrPtr<Attributes::AttrDic>& data,
                  Base::ErrorDelegate del) override {
    Record(eventName, data, static_cast<bool>(del), false);
  }
  void TrackSystemEvent(std::string_view eventName, const Attributes::AttrPtr<Attributes::AttrDic>& data,
                        Base::ErrorDelegate del) override {
    Record(eventName, data, static_cast<bool>(del), true);
  }
  void TrackFunnel(const FunnelOperation& op) override { Funnels.push_back(op); }
  void TrackResource(const ResourceOperation& op) override { Resources.push_back(op); }
  void Dispose() override { Disposed = true; }

 private:
  void Record(std::string_view eventName, const Attributes::AttrPtr<Attributes::AttrDic>& data,
              bool hasDelegate, bool system) {
    auto dic = data ? data : Attributes::MakeAttr<Attributes::AttrDic>();
    _dataSetup.Raise(*dic);
    Events.push_back({std::string(eventName), dic, hasDelegate, system});
  }

  EventDataSetupEvent _dataSetup;
  EventTrackerErrorEvent _generalError;
};

}  // namespace Lanternfold::ServerSync
