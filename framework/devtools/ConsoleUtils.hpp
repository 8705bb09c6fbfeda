#pragma once
#include <exception>
#include <string>
#include <string_view>

#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"

namespace Lanternfold::DevTools {

// Output helpers of the console tools: errors go to the log; colours and the other write
// functions do nothing here.
class ConsoleUtils {
 public:
  // Above 0 an exception's stack trace is written too.
  static int32_t& Verbose();

  template <class... Args>
  static void WriteErrorLine(std::string_view format, const Args&... args) {
    Base::Log::e(Utils::Format(format, args...));
  }
  // The message (when given), then "<type>: <message>", then the trace when Verbose.
  static void WriteException(const std::exception& e, std::string_view msg = {});

  static void SetForegroundColor(int32_t) {}
  static void ResetColor() {}
  template <class... Args>
  static void WriteOutput(std::string_view, const Args&...) {}
  template <class... Args>
  static void WriteInfoLine(std::string_view, const Args&...) {}
  template <class... Args>
  static void WriteSuccessLine(std::string_view, const Args&...) {}
  template <class... Args>
  static void WriteDebugLine(std::string_view, const Args&...) {}
};

}  // namespace Lanternfold::DevTools
