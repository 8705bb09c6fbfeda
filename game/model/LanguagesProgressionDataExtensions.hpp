#pragma once
#include <cstdint>

class LanguageModelCollection;
class LanguagesProgressionData;

class LanguagesProgressionDataExtensions {
 public:
  // Levels completed over every configured language (campaign-enabled or not); missing records
  // are created on the way.
  static int64_t GetTotalCompletedLevelsAllLanguages(LanguagesProgressionData& progression,
                                                     const LanguageModelCollection& languages);
};
