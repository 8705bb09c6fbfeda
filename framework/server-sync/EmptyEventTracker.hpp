/*
 * Fulfils the tracker interface with calls that return at once, so callers need no null check or
 * special case. Its three events are real members that can be subscribed to, but nothing here
 * raises them.
 */
#pragma once
#include "framework/server-sync/IEventTracker.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ServerSync {

// The tracker of builds without tracking: nothing happens, nothing is kept and no error is ever
// raised.
class EmptyEventTracker : public Engyn::Object, public IEventTracker {
 public:
  // Returned by reference, so a subscription is valid only while this tracker lives.
  EventDataSetupEvent& DataSetup() override { return _dataSetup; }
  EventTrackerErrorEvent& GeneralError() override { return _generalError; }
  EventTrackerWarningEvent& GeneralWarning() override { return _generalWarning; }
  void Start() override {}
  void Stop() override {}
  void Reset() override {}
  // Reports success, so a caller does not take the lack of tracking for a failed send.
  bool Send() override { return true; }
  void TrackSystemEvent(std::string_view, const Attributes::AttrPtr<Attributes::AttrDic>&,
                        Base::ErrorDelegate) override {}
  void TrackUrgentSystemEvent(std::string_view, const Attributes::AttrPtr<Attributes::AttrDic>&,
                              Base::ErrorDelegate) override {}
  // The delegate is dropped uncalled, so no caller may wait for it.
  void TrackEvent(std::string_view, const Attributes::AttrPtr<Attributes::AttrDic>&,
                  Base::ErrorDelegate) override {}
  void TrackFunnel(const FunnelOperation&) override {}
  void TrackLevelUp(int32_t, const Attributes::AttrPtr<Attributes::AttrDic>&) override {}
  void TrackResource(const ResourceOperation&) override {}
  void Dispose() override {}

 private:
  EventDataSetupEvent _dataSetup;
  EventTrackerErrorEvent _generalError;
  EventTrackerWarningEvent _generalWarning;
};

}  // namespace Lanternfold::ServerSync
