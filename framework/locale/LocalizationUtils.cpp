/*
 * Walks the registered types and copies their marked key constants into entries that own their
 * texts, which the tab-separated table then prints. Nothing is cached, so each call repeats the
 * walk.
 */
#include "framework/locale/LocalizationUtils.hpp"

#include "framework/base/OrlathAssemblies.hpp"

namespace Lanternfold::Locale {

std::vector<LocalizationEntry> LocalizationUtils::GetLocalizationEntries() {
  std::vector<LocalizationEntry> entries;
  Base::OrlathAssemblies::Select(nullptr).Do([&](const Base::OrlathAssemblies::TypeEntry& type) {
    // Types without a key-field function are skipped, as the loop below calls it.
    if (!type.LocalizationKeyFields) return;
    for (const auto& field : type.LocalizationKeyFields()) {
      entries.push_back({std::string(field.Value), std::string(field.Mark.Description),
                         std::string(field.Mark.DefaultValue), std::string(field.Mark.Group)});
    }
  });
  return entries;
}

std::string LocalizationUtils::LogLocalizationEntries(std::string_view group) {
  std::string text = "Group\tKey\tDescription\tDefaultValue";
  for (const auto& e : GetLocalizationEntries()) {
    if (!group.empty() && e.Group != group) continue;
    // The newline comes first, so the table ends without one.
    text += "\n" + e.Group + "\t" + e.Key + "\t" + e.Description + "\t" + e.DefaultValue;
  }
  return text;
}

}  // namespace Lanternfold::Locale
