#pragma once
#include <cstdint>

#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Error.hpp"
#include "framework/server-sync/FunnelOperation.hpp"
#include "framework/server-sync/ResourceOperation.hpp"
#include "framework/utils/EnumUtils.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::ServerSync {

#define ORLATH_EVENT_TRACKER_ERROR_TYPES(X) \
  X(OutOfSync, 0)                           \
  X(HttpResponse, 1)                        \
  X(SessionLost, 2)                         \
  X(Exception, 3)

ORLATH_DESCRIBED_ENUM(EventTrackerErrorType, int32_t, ORLATH_EVENT_TRACKER_ERROR_TYPES)

using EventTrackerErrorEvent = Engyn::Event<EventTrackerErrorType, const Base::Error&>;
// Handed every event's data before it is queued, to add common fields.
using EventDataSetupEvent = Engyn::Event<Attributes::AttrDic&>;

// The analytics channel to the back end.
class IEventTracker : public virtual Engyn::IDisposable {
 public:
  virtual EventDataSetupEvent& DataSetup() = 0;
  virtual EventTrackerErrorEvent& GeneralError() = 0;
  // Stops the periodic sending.
  virtual void Stop() = 0;
  // Queues one tracking event; `del` (may be empty) hears of its failure or success.
  virtual void TrackEvent(std::string_view eventName, const Attributes::AttrPtr<Attributes::AttrDic>& data,
                          Base::ErrorDelegate del) = 0;
  // Queues one event in the tracker's own list (posted to "track" or "unauthorized/track").
  virtual void TrackSystemEvent(std::string_view eventName,
                                const Attributes::AttrPtr<Attributes::AttrDic>& data,
                                Base::ErrorDelegate del) = 0;
  virtual void TrackFunnel(const FunnelOperation& op) = 0;
  virtual void TrackResource(const ResourceOperation& op) = 0;
};

}  // namespace Lanternfold::ServerSync
