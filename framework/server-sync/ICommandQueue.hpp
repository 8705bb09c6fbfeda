#pragma once
#include <cstdint>
#include <functional>

#include "framework/attributes/Attr.hpp"
#include "framework/base/Error.hpp"
#include "framework/utils/EnumUtils.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::ServerSync {

#define ORLATH_COMMAND_QUEUE_ERROR_TYPES(X) \
  X(HttpResponse, 0)                        \
  X(InvalidJson, 1)                         \
  X(ResponseJson, 2)                        \
  X(SessionLost, 3)                         \
  X(OutOfSync, 4)                           \
  X(Exception, 5)                           \
  X(ClockChange, 6)

// What went wrong for the whole queue.
ORLATH_DESCRIBED_ENUM(CommandQueueErrorType, int32_t, ORLATH_COMMAND_QUEUE_ERROR_TYPES)

using CommandQueueErrorEvent = Engyn::Event<CommandQueueErrorType, const Base::Error&>;
// The state to synchronise; none for nothing.
using SyncDelegate = std::function<Attributes::AttrPtr<Attributes::Attr>()>;

// The game's commands, batched to the back end.
class ICommandQueue : public virtual Engyn::IDisposable {
 public:
  // Errors that affect the whole queue.
  virtual CommandQueueErrorEvent& GeneralError() = 0;
  // Stops the periodic sending (the queue leaves the update scheduler).
  virtual void Stop() = 0;
  // Called for the "sync" command; empty removes it.
  virtual void SetAutoSync(SyncDelegate sync) = 0;
};

}  // namespace Lanternfold::ServerSync
