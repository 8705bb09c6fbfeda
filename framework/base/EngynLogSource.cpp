/*
 * Passes the engine's log messages on to a handler, which the subscription owns from then on; an
 * empty handler is not subscribed.
 */
#include "framework/base/EngynLogSource.hpp"

namespace Lanternfold::Base {

void EngynLogSource::RegisterMessageHandler(LogHandler handler) {
  if (!handler) return;
  Engyn::Debug::LogMessageReceived() +=
      [handler = std::move(handler)](const std::string& message, const std::string& stackTrace,
                                     Engyn::LogType type) { handler(message, stackTrace, type); };
}

}  // namespace Lanternfold::Base
