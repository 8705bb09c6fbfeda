#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/FinishedLevelParser.hpp"
#include "game/model/LanguageStoredData.hpp"

// The player's progress per campaign language, in the order the records were read or added.
class LanguagesProgressionData : public Engyn::Object {
 public:
  using Records = std::vector<std::pair<std::string, std::shared_ptr<LanguageStoredData>>>;
  static constexpr const char* kLanguageProgressionKey = "language_progression";

  LanguagesProgressionData() = default;
  // Reads "language_progression" of the player data.
  explicit LanguagesProgressionData(const Lanternfold::Attributes::AttrDic& data);
  explicit LanguagesProgressionData(Records records) : _records(std::move(records)) {}

  // A missing record is created and kept.
  std::shared_ptr<LanguageStoredData> GetLanguageStoredData(std::string_view id);
  int32_t MaxLevel() const;
  bool GotRewardInAnyLanguage(int32_t level) const;
  void Serialize(Lanternfold::Attributes::AttrDic& outputData) const;
  const Records& Data() const { return _records; }

 private:
  Records _records;
  FinishedLevelParser _finishedLevelParser;
};
