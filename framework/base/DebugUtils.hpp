#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engyn {
class Object;
}

namespace Lanternfold::Base {

// Build queries and debug checks. The checks act only in debug builds (NDEBUG undefined); in the
// others their bodies are gone and the functions given to them are never called.
class DebugUtils {
 public:
  static bool IsDebugBuild();
  static bool IsAdminPanelBuild() { return false; }

  // The line "OBJECTS:" and one line per object's text (the engine keeps no stack traces);
  // empty outside debug builds.
  static std::string StackTrace(const std::vector<const Engyn::Object*>& objs);

  static void Assert(bool condition, std::string_view msg = {}) {
#ifndef NDEBUG
    if (!condition) Failed(msg);
#endif
  }
  static void Assert(const std::function<bool()>& assertFunction, std::string_view msg = {}) {
#ifndef NDEBUG
    if (!assertFunction()) Failed(msg);
#endif
  }
  // Runs the function and ignores its text.
  static void Assert(const std::function<std::string()>& assertFunction) {
#ifndef NDEBUG
    (void)assertFunction();
#endif
  }
  // Pausing play is an editor facility; there is no editor here.
  static void Break() {}
  static void Stop() {}

 private:
  static void Failed(std::string_view msg);
};

}  // namespace Lanternfold::Base
