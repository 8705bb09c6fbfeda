/*
 * Walks the whole key catalogue and stops at the first key the table lacks, passing over keys
 * whose group is in FilteredGroups; an empty catalogue is valid.
 */
#include "framework/locale/LocalizationValidator.hpp"

#include <algorithm>

#include "framework/locale/Localization.hpp"
#include "framework/locale/LocalizationUtils.hpp"

namespace Lanternfold::Locale {

bool LocalizationValidator::Validate(const Localization& localization) {
  for (const auto& entry : LocalizationUtils::GetLocalizationEntries()) {
    if (std::find(FilteredGroups.begin(), FilteredGroups.end(), entry.Group) != FilteredGroups.end())
      continue;
    if (!localization.ContainsKey(entry.Key)) return false;
  }
  return true;
}

}  // namespace Lanternfold::Locale
