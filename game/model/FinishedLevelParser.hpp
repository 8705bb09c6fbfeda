#pragma once
#include <cstdint>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "game/model/FinishedLevelModel.hpp"

// The stored form of a finished-level record.
class FinishedLevelParser {
 public:
  static constexpr const char* _kBonusBoardKey = "bonus_board";
  static constexpr const char* _kBonusWordsKey = "bonus_words";
  static constexpr const char* _kRewardObtainedKey = "reward_obtained";

  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Serialize(
      const FinishedLevelModel& levelModel) const;
  // A list in place of either dictionary (the older form) is variant 0; a variant key that is not a
  // decimal integer is skipped with an error.
  FinishedLevelModel Deserialize(const Lanternfold::Attributes::AttrDic& data) const;
  void ParseRewardArray(FinishedLevelModel::ByVariant<FinishedLevelModel::Grid>& boardCollection,
                        const Lanternfold::Attributes::AttrList& data, int32_t subLevelIndex) const;
  void ParseBonusWordsList(FinishedLevelModel::ByVariant<std::vector<std::string>>& bonusWordsCollection,
                           const Lanternfold::Attributes::AttrList& data, int32_t subLevelIndex) const;
};
