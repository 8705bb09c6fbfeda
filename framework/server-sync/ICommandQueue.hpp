#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/attributes/Attr.hpp"
#include "framework/base/Error.hpp"
#include "framework/server-sync/Command.hpp"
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
// A command's error or response, for everyone (a command's own callback hears of it too).
using CommandErrorEvent =
    Engyn::Event<const Command&, const Base::Error&, const Attributes::AttrPtr<Attributes::Attr>&>;
using CommandResponseEvent = Engyn::Event<const Command&, const Attributes::AttrPtr<Attributes::Attr>&>;
// The state to synchronise; none for nothing.
using SyncDelegate = std::function<Attributes::AttrPtr<Attributes::Attr>()>;

// The game's commands, batched to the back end.
class ICommandQueue : public virtual Engyn::IDisposable {
 public:
  static constexpr int32_t DefaultSendInterval = 20;

  // Errors that affect the whole queue.
  virtual CommandQueueErrorEvent& GeneralError() = 0;
  // Stops the periodic sending (the queue leaves the update scheduler).
  virtual void Stop() = 0;
  // Called for the "sync" command; empty removes it.
  virtual void SetAutoSync(SyncDelegate sync) = 0;
  // Whether sends ask the AutoSync delegate for the state (off while another player is shown).
  virtual bool AutoSyncEnabled() const = 0;
  virtual void SetAutoSyncEnabled(bool enabled) = 0;
  // Seconds between two periodic sends.
  virtual int32_t SendInterval() const = 0;
  // Adds the sync command and sends the pending packet at once; while a send is under way the
  // request is remembered. `finish` (may be empty) is called when the request is done.
  virtual void Send(std::function<void()> finish) = 0;
  // Marks the current packet (a new one when there is none) as flushed, so that it is sent.
  // `callback` may be empty.
  virtual void Flush(std::function<void()> callback) = 0;
  // Queues a command; `callback` (may be empty) hears of its response or error.
  virtual void Add(std::shared_ptr<Command> cmd, CommandResponseDelegate callback) = 0;
  virtual CommandErrorEvent& CommandError() = 0;
  virtual CommandResponseEvent& CommandResponse() = 0;
};

}  // namespace Lanternfold::ServerSync
