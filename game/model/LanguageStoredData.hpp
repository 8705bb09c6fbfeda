#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/FinishedLevelModel.hpp"
#include "game/model/FinishedLevelParser.hpp"

// The player's progress in one campaign language.
class LanguageStoredData : public Engyn::Object {
 public:
  static constexpr const char* kLevelKey = "level";
  static constexpr const char* kFinishedLevelsDataKey = "finished_levels_data";
  static constexpr const char* kNextRandomLevelIndexKey = "next_random_level_index";

  LanguageStoredData() = default;
  // A "finished_levels_data" key that is not a decimal integer is skipped with an error.
  LanguageStoredData(const Lanternfold::Attributes::AttrDic& data,
                     const FinishedLevelParser& finishedLevelParser);

  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Serialize(
      const FinishedLevelParser& finishedLevelParser) const;
  bool PlayerGotReward(int32_t level) const;

  int32_t Level = 1;
  std::map<int32_t, std::shared_ptr<FinishedLevelModel>> FinishedLevelsData;
  int32_t NextRandomLevelIndex = 0;
};
