// The previous run's breadcrumbs as read for a crash report: any file gives valid UTF-8 of
// bounded size, whole lines after the cut marker.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/crash/BreadcrumbFileReader.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/core/Text.hpp"

using Lanternfold::Crash::BreadcrumbFileReader;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // A small limit from the first byte, so the cut is reached often.
  const size_t limit = 1 + data[0] % 64;
  const std::string_view content(reinterpret_cast<const char*>(data) + 1, size - 1);
  for (size_t max : {limit, BreadcrumbFileReader::MaxBytes}) {
    const std::string text = BreadcrumbFileReader::Tidy(content, max);
    FuzzCheck(Engyn::Utf8::IsValid(text), "the text is not valid UTF-8");
    const bool cut = content.size() > max;
    const size_t marker = cut ? BreadcrumbFileReader::CutMarker.size() : 0;
    FuzzCheck(text.size() <= marker + 3 * std::min(content.size(), max), "the text outgrew its bound");
    if (cut) {
      FuzzCheck(text.rfind(BreadcrumbFileReader::CutMarker, 0) == 0, "a cut text without its marker");
      const std::string_view tail = content.substr(content.size() - max);
      const size_t newline = tail.find('\n');
      const std::string_view kept =
          newline == std::string_view::npos ? std::string_view() : tail.substr(newline + 1);
      FuzzCheck(text.substr(marker) == Engyn::Utf8::Sanitize(kept),
                "the kept lines differ from the file's tail");
    } else {
      FuzzCheck(text == Engyn::Utf8::Sanitize(content), "an uncut text differs from the file");
    }
  }
  return 0;
}
