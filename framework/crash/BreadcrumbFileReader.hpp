#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Lanternfold::Crash {

// Reads a breadcrumb file for a crash report. The file comes from an earlier run and may be
// anything, so at most `MaxBytes` of its end are read, and malformed UTF-8 is replaced.
class BreadcrumbFileReader {
 public:
  static constexpr size_t MaxBytes = 64 * 1024;
  // Put in front of a text whose beginning was not read.
  static constexpr std::string_view CutMarker = "[earlier breadcrumbs cut]\n";

  // None when the file does not exist or cannot be read.
  static std::optional<std::string> Read(const std::string& path, size_t maxBytes = MaxBytes);
  // The text of the last `maxBytes` of a file whose bytes are `content`: when cut, the partial
  // first line is dropped and the marker put in front.
  static std::string Tidy(std::string_view content, size_t maxBytes = MaxBytes);

 private:
  static std::string FromTail(std::string_view tail, bool cut);
};

}  // namespace Lanternfold::Crash
