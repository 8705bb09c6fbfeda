/*
 * Attaches error reactions to the command queue and the event tracker: stop the source, set a
 * signature that identifies the error, then show the sync popup. The Setup forms subscribe these
 * steps to general errors, while HandleSyncError runs them at once for a single command.
 */
#include "framework/game-loading/GameErrorHandlerExtensions.hpp"

namespace Lanternfold::GameLoading {

void GameErrorHandlerExtensions::Setup(const std::shared_ptr<IGlobalErrorHandler>& handler,
                                       const std::shared_ptr<ServerSync::ICommandQueue>& queue) {
  if (!queue) return;
  // The queue owns the handler; a weak back-reference keeps the pair from owning each other.
  std::weak_ptr<ServerSync::ICommandQueue> weakQueue = queue;
  queue->GeneralError() +=
      [weakQueue, handler](ServerSync::CommandQueueErrorType type, const Base::Error& err) {
        // Stopping comes before the handler check, so the queue halts even when there is no
        // handler to show the error.
        if (auto q = weakQueue.lock()) q->Stop();
        if (!handler) return;
        // Set before ShowSync so it is in place when the popup is asked for; an error type of
        // value 3 gives "queue-3".
        handler->SetSignature(GetSignature(CommandQueueGeneralErrorPrefix, static_cast<int32_t>(type)));
        handler->ShowSync(err);
      };
}

void GameErrorHandlerExtensions::Setup(const std::shared_ptr<IGlobalErrorHandler>& handler,
                                       const std::shared_ptr<ServerSync::IEventTracker>& tracker) {
  if (!tracker) return;
  // The tracker's event stores the lambda, so a strong pointer inside it would keep the tracker
  // alive through itself.
  std::weak_ptr<ServerSync::IEventTracker> weakTracker = tracker;
  tracker->GeneralError() +=
      [weakTracker, handler](ServerSync::EventTrackerErrorType type, const Base::Error& err) {
        if (type != ServerSync::EventTrackerErrorType::SessionLost) return;
        if (auto t = weakTracker.lock()) t->Stop();
        if (!handler) return;
        handler->SetSignature(GetSignature(EventTrackerGeneralErrorPrefix, static_cast<int32_t>(type)));
        handler->ShowSync(err);
      };
}

void GameErrorHandlerExtensions::HandleSyncError(IGlobalErrorHandler& handler,
                                                 ServerSync::ICommandQueue& queue, const Base::Error& err,
                                                 const std::string& id) {
  queue.Stop();
  // Built from the id and not an error type: "buy" gives "cmd-buy".
  handler.SetSignature(GetSignature(CommandQueueCommandErrorPrefix, id));
  handler.ShowSync(err);
}

}  // namespace Lanternfold::GameLoading
