#pragma once
#include <cstdint>

#include <string>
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

#define ORLATH_EVENT_TRACKER_WARNING_TYPES(X) X(OldSession, 0)

ORLATH_DESCRIBED_ENUM(EventTrackerWarningType, int32_t, ORLATH_EVENT_TRACKER_WARNING_TYPES)

using EventTrackerErrorEvent = Engyn::Event<EventTrackerErrorType, const Base::Error&>;
using EventTrackerWarningEvent = Engyn::Event<EventTrackerWarningType, const std::string&>;
// Each handler may add to an event's data before it is queued.
using EventDataSetupEvent = Engyn::Event<const Attributes::AttrPtr<Attributes::AttrDic>&>;

// The analytics channel to the back end. `del` (may be empty) hears of an event's failure or
// success.
class IEventTracker : public virtual Engyn::IDisposable {
 public:
  virtual EventDataSetupEvent& DataSetup() = 0;
  virtual EventTrackerErrorEvent& GeneralError() = 0;
  virtual EventTrackerWarningEvent& GeneralWarning() = 0;
  virtual void Start() = 0;
  // Stops the periodic sending.
  virtual void Stop() = 0;
  virtual void Reset() = 0;
  // False when a send was already under way (this one then follows it).
  virtual bool Send() = 0;
  virtual void TrackSystemEvent(std::string_view eventName,
                                const Attributes::AttrPtr<Attributes::AttrDic>& data,
                                Base::ErrorDelegate del) = 0;
  // Sent at once and settled by its first answer, whatever it is.
  virtual void TrackUrgentSystemEvent(std::string_view eventName,
                                      const Attributes::AttrPtr<Attributes::AttrDic>& data,
                                      Base::ErrorDelegate del) = 0;
  virtual void TrackEvent(std::string_view eventName, const Attributes::AttrPtr<Attributes::AttrDic>& data,
                          Base::ErrorDelegate del) = 0;
  virtual void TrackFunnel(const FunnelOperation& op) = 0;
  virtual void TrackLevelUp(int32_t lvl, const Attributes::AttrPtr<Attributes::AttrDic>& data) = 0;
  virtual void TrackResource(const ResourceOperation& op) = 0;
};

}  // namespace Lanternfold::ServerSync
