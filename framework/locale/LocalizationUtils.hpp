#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "framework/locale/LocalizationEntry.hpp"

namespace Lanternfold::Locale {

// The catalogue of the key constants the code marks as localisation keys.
class LocalizationUtils {
 public:
  // Every marked constant of the registered modules, in the order of the type walk.
  static std::vector<LocalizationEntry> GetLocalizationEntries();
  // A table of the entries (all for an empty group): a header of "Group", "Key", "Description"
  // and "DefaultValue" separated by tabs, then one line per entry.
  static std::string LogLocalizationEntries(std::string_view group = {});
};

}  // namespace Lanternfold::Locale
