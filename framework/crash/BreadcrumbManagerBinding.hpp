#pragma once
#include <cstdint>
#include <string_view>

namespace Lanternfold::Crash {

// The breadcrumb entry points of the native plug-in library, under plain names. An entry the
// library lacks throws NotSupportedError.
class BreadcrumbManagerBinding {
 public:
  static void SetMaxLogs(int32_t maxLogs);
  static void SetDumpFilePath(std::string_view directory, std::string_view file);
  static void Log(std::string_view info);
  static void DumpToFile();
  // The library's entry takes no argument.
  static void Clear(int32_t maxLogs);
};

}  // namespace Lanternfold::Crash
