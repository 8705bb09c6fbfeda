/*
 * Turns dotted version texts into lists of numbers and compares the lists from the left. Both
 * CompareVersions and IsValidVersion rest on GetVersionIntValues, which throws on unreadable text;
 * IsValidVersion alone turns that error into false.
 */
#include "game/model/VersionUtils.hpp"

#include <charconv>
#include <string>

#include "framework/base/Log.hpp"
#include "platform/engyn/core/Exceptions.hpp"

std::vector<int32_t> VersionUtils::GetVersionIntValues(std::string_view version) {
  std::vector<int32_t> values;
  if (version.empty()) return values;
  size_t start = 0;
  while (true) {
    size_t dot = version.find('.', start);
    std::string_view part =
        version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    int32_t value = 0;
    // The whole part must be consumed, so "2b" fails although it starts with a number, and so does
    // the empty part in "1..2".
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || ec != std::errc() || end != part.data() + part.size())
      throw Engyn::FormatError("The version '" + std::string(version) + "' is not a dotted list of numbers");
    values.push_back(value);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  while (!values.empty() && values.back() == 0) values.pop_back();
  return values;
}

VersionUtils::VersionComparisonResult VersionUtils::CompareVersions(std::string_view versionToCheck,
                                                                    std::string_view referenceVersion) {
  std::vector<int32_t> a = GetVersionIntValues(versionToCheck);
  std::vector<int32_t> b = GetVersionIntValues(referenceVersion);
  // "1.10.2" against "1.9" is decided at index 1, where 10 > 9 gives BIGGER. When one list runs
  // out first, the longer is the higher, because trailing zeros are gone: "1.2.0" equals "1.2",
  // and "1.2.1" is above it.
  for (size_t i = 0;; ++i) {
    if (i >= a.size())
      return a.size() == b.size() ? VersionComparisonResult::EQUAL : VersionComparisonResult::LOWER;
    if (i >= b.size()) return VersionComparisonResult::BIGGER;
    if (a[i] > b[i]) return VersionComparisonResult::BIGGER;
    if (a[i] < b[i]) return VersionComparisonResult::LOWER;
  }
}

bool VersionUtils::IsValidVersion(std::string_view versionToCheck, std::string_view minVersion,
                                  std::string_view maxVersion) {
  try {
    // Parsed for its error alone, so an unreadable version is refused even when both bounds are
    // open.
    GetVersionIntValues(versionToCheck);
    if (!minVersion.empty() && CompareVersions(versionToCheck, minVersion) == VersionComparisonResult::LOWER)
      return false;
    return maxVersion.empty() ||
           CompareVersions(versionToCheck, maxVersion) != VersionComparisonResult::BIGGER;
  } catch (const Engyn::FormatError& e) {
    Lanternfold::Base::Log::w(e.what());
    return false;
  }
}
