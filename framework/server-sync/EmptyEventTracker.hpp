#pragma once
#include "framework/server-sync/IEventTracker.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ServerSync {

// The tracker of builds without tracking: nothing happens and no error is ever raised.
class EmptyEventTracker : public Engyn::Object, public IEventTracker {
 public:
  EventDataSetupEvent& DataSetup() override { return _dataSetup; }
  EventTrackerErrorEvent& GeneralError() override { return _generalError; }
  void Stop() override {}
  void TrackEvent(std::string_view, const Attributes::AttrPtr<Attributes::AttrDic>&,
                  Base::ErrorDelegate) override {}
  void TrackSystemEvent(std::string_view, const Attributes::AttrPtr<Attributes::AttrDic>&,
                        Base::ErrorDelegate) override {}
  void TrackFunnel(const FunnelOperation&) override {}
  void TrackResource(const ResourceOperation&) override {}
  void Dispose() override {}

 private:
  EventDataSetupEvent _dataSetup;
  EventTrackerErrorEvent _generalError;
};

}  // namespace Lanternfold::ServerSync
