#pragma once
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ServerSync {

// For tests: raise GeneralError() yourself; Stop and every tracked event are recorded (system,
// urgent, funnel, level and resource events too). `Events` holds every event, system ones marked;
// `SystemEvents` the system and urgent ones alone. Events get the DataSetup handlers' fields, as
// the tracker gives them.
class FakeEventTracker : public Engyn::Object, public IEventTracker {
 public:
  struct TrackedEvent {
    std::string Name;
    Attributes::AttrPtr<Attributes::AttrDic> Data;
    bool HasDelegate = false;
    bool System = false;
  };

  int StopCalls = 0;
  int StartCalls = 0;
  int SendCalls = 0;
  bool Disposed = false;
  std::vector<TrackedEvent> Events;
  std::vector<TrackedEvent> SystemEvents;
  std::vector<FunnelOperation> Funnels;
  std::vector<ResourceOperation> Resources;

  EventDataSetupEvent& DataSetup() override { return _dataSetup; }
  EventTrackerErrorEvent& GeneralError() override { return _generalError; }
  EventTrackerWarningEvent& GeneralWarning() override { return _generalWarning; }
  void Start() override { ++StartCalls; }
  void Stop() override { ++StopCalls; }
  void Reset() override {}
  bool Send() override {
    ++SendCalls;
    return true;
  }
  void TrackSystemEvent(std::string_view eventName, const Attributes::AttrPtr<Attributes::AttrDic>& data,
                        Base::ErrorDelegate del) override {
    SystemEvents.push_back(Record(eventName, data, static_cast<bool>(del), true));
  }
  void TrackUrgentSystemEvent(std::string_view eventName,
                              const Attributes::AttrPtr<Attributes::AttrDic>& data,
                              Base::ErrorDelegate del) override {
    TrackSystemEvent(eventName, data, std::move(del));
  }
  void TrackEvent(std::string_view eventName, const Attributes::AttrPtr<Attributes::AttrDic>& data,
                  Base::ErrorDelegate del) override {
    Record(eventName, data, static_cast<bool>(del), false);
  }
  void TrackFunnel(const FunnelOperation& op) override { Funnels.push_back(op); }
  void TrackLevelUp(int32_t, const Attributes::AttrPtr<Attributes::AttrDic>& data) override {
    Record("game.level_up", data, false, false);
  }
  void TrackResource(const ResourceOperation& op) override { Resources.push_back(op); }
  void Dispose() override { Disposed = true; }

 private:
  const TrackedEvent& Record(std::string_view eventName, const Attributes::AttrPtr<Attributes::AttrDic>& data,
                             bool hasDelegate, bool system) {
    auto dic = data ? data : Attributes::MakeAttr<Attributes::AttrDic>();
    _dataSetup.Raise(dic);
    Events.push_back({std::string(eventName), dic, hasDelegate, system});
    return Events.back();
  }

  EventDataSetupEvent _dataSetup;
  EventTrackerErrorEvent _generalError;
  EventTrackerWarningEvent _generalWarning;
};

}  // namespace Lanternfold::ServerSync
