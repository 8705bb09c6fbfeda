#pragma once
#include <memory>
#include <string>

#include "framework/base/Format.hpp"
#include "framework/game-loading/IGlobalErrorHandler.hpp"
#include "framework/server-sync/ICommandQueue.hpp"
#include "framework/server-sync/IEventTracker.hpp"

namespace Lanternfold::GameLoading {

// Wires the command queue and the event tracker to the error popups.
class GameErrorHandlerExtensions {
 public:
  static constexpr const char* SignatureFormat = "{0}-{1}";
  static constexpr const char* CommandQueueGeneralErrorPrefix = "queue";
  static constexpr const char* CommandQueueCommandErrorPrefix = "cmd";
  static constexpr const char* EventTrackerGeneralErrorPrefix = "track";

  template <class T>
  static std::string GetSignature(const std::string& prefix, const T& value) {
    return Utils::Format(SignatureFormat, prefix, value);
  }
  // Every general error of the queue stops it and shows the sync popup.
  static void Setup(const std::shared_ptr<IGlobalErrorHandler>& handler,
                    const std::shared_ptr<ServerSync::ICommandQueue>& queue);
  // A lost session of the tracker stops it and shows the sync popup; other errors are ignored.
  static void Setup(const std::shared_ptr<IGlobalErrorHandler>& handler,
                    const std::shared_ptr<ServerSync::IEventTracker>& tracker);
  static void HandleSyncError(IGlobalErrorHandler& handler, ServerSync::ICommandQueue& queue,
                              const Base::Error& err, const std::string& id);
};

}  // namespace Lanternfold::GameLoading
