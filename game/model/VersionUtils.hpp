#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

// Dotted version texts ("1.10.2"), compared part by part as decimal numbers; trailing zero parts
// do not count. A part that is not a decimal 32-bit number is a FormatError naming the text.
class VersionUtils {
 public:
  enum class VersionComparisonResult : int32_t { LOWER = 0, BIGGER = 1, EQUAL = 2 };

  static VersionComparisonResult CompareVersions(std::string_view versionToCheck,
                                                 std::string_view referenceVersion);
  // Both bounds inclusive, an empty bound open; false (with a warning) for a text that cannot be read.
  static bool IsValidVersion(std::string_view versionToCheck, std::string_view minVersion,
                             std::string_view maxVersion);
  static std::vector<int32_t> GetVersionIntValues(std::string_view version);
};
