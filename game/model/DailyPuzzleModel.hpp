#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/utils/DateTime.hpp"
#include "game/model/LevelModel.hpp"

// One daily puzzle: its date, its level data and its star thresholds.
class DailyPuzzleModel : public Engyn::Object {
 public:
  using WordsPerRewardMap = std::map<int32_t, std::vector<int32_t>>;

  // The date comes from "year", "month" and "day"; a date off the calendar throws OutOfRangeError.
  DailyPuzzleModel(Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> data,
                   std::shared_ptr<const WordsPerRewardMap> wordsPerReward);

  const Lanternfold::Utils::DateTime& Date() const { return _date; }
  const std::string& DateId() const { return _dateId; }
  // Built on first read, with the daily puzzle level number.
  const std::shared_ptr<::LevelModel>& LevelModel() const;
  // The configured thresholds for the level's word count, else [2, n / 2, n − 2].
  std::vector<int32_t> WordsPerReward() const;
  // How many thresholds, from the first, are reached.
  int32_t GetRewardsForForWords(int64_t totalWords) const;
  bool IsForDate(const Lanternfold::Utils::DateTime& date) const;

 private:
  Lanternfold::Utils::DateTime _date;
  std::string _dateId;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> _data;
  std::shared_ptr<const WordsPerRewardMap> _wordsPerReward;
  mutable std::shared_ptr<::LevelModel> _levelModel;
};
