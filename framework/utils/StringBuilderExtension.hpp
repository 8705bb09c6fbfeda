#pragma once
#include <span>
#include <string>
#include <string_view>

namespace Lanternfold::Utils {

// Helpers on a text being built (a std::string); positions are byte offsets.
class StringBuilderExtension {
 public:
  static void Append(std::string& builder, std::span<const std::string> strList);
  static bool IsNullOrEmpty(const std::string& builder) { return builder.empty(); }
  // First position at or after `startIndex` where `value` occurs, or -1. ArgumentError for an
  // empty value, OutOfRangeError for a start past the end.
  static int IndexOf(const std::string& sb, std::string_view value, int startIndex);
  static std::string Substring(const std::string& sb, int startingIndex, int length);
};

}  // namespace Lanternfold::Utils
