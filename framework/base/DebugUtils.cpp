/*
 * Holds the parts of the debug checks that need the engine: the build query, the object listing
 * and the log entry for a failed check.
 */
#include "framework/base/DebugUtils.hpp"

#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Base {

bool DebugUtils::IsDebugBuild() {
  return Engyn::Debug::IsDebugBuild();
}

std::string DebugUtils::StackTrace(const std::vector<const Engyn::Object*>& objs) {
#ifndef NDEBUG
  std::string text = "OBJECTS:\n";
  for (const auto* obj : objs) {
    // A null object still gets its own empty line, so the lines match the list's order.
    text += obj ? obj->ToString() : std::string();
    text += '\n';
  }
  return text;
#else
  (void)objs;
  return {};
#endif
}

void DebugUtils::Failed(std::string_view msg) {
  Engyn::Debug::Write(Engyn::LogType::Assert, msg.empty() ? std::string_view("Assertion failed") : msg);
}

}  // namespace Lanternfold::Base
