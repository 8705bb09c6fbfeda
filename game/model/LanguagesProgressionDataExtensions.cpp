/*
 * Sums Level minus one over the configured languages: a newly created record at Level 1 adds 0,
 * one at Level 5 adds 4.
 */
#include "game/model/LanguagesProgressionDataExtensions.hpp"

#include "game/model/LanguageModelCollection.hpp"
#include "game/model/LanguagesProgressionData.hpp"

int64_t LanguagesProgressionDataExtensions::GetTotalCompletedLevelsAllLanguages(
    LanguagesProgressionData& progression, const LanguageModelCollection& languages) {
  int64_t total = 0;
  for (const auto& [id, language] : languages.LanguageModels())
    total += progression.GetLanguageStoredData(id)->Level - 1;
  return total;
}
