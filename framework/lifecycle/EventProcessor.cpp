/*
 * Writes the log line for an event dropped at the nesting bound, outside the template that calls
 * it.
 */
#include "framework/lifecycle/EventProcessor.hpp"

#include <string>

#include "framework/base/Log.hpp"

namespace Lanternfold::Lifecycle::Detail {

void LogDroppedEvent(const Engyn::TypeInfo& type, int depth) {
  Base::Log::e("EventProcessor",
               "Dropped " + type.FullName() + ": events nested " + std::to_string(depth) + " deep");
}

}  // namespace Lanternfold::Lifecycle::Detail
