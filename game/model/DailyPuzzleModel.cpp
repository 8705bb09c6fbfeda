/*
 * Reads the date at once but leaves the level unbuilt until something needs it. Asking for
 * thresholds or stars counts the level's words, so it triggers that build too.
 */
#include "game/model/DailyPuzzleModel.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "game/model/DateUtils.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Utils::DateTime;

// Members are initialised in the order they are declared: the date is read from data before data
// is moved into _data, and _dateId needs the finished _date. Reordering the declarations would
// break this.
DailyPuzzleModel::DailyPuzzleModel(AttrPtr<AttrDic> data,
                                   std::shared_ptr<const WordsPerRewardMap> wordsPerReward)
    : _date(data->GetValue("year")->ToInt(), data->GetValue("month")->ToInt(),
            data->GetValue("day")->ToInt()),
      _dateId(DateUtils::DateId(_date)),
      _data(std::move(data)),
      _wordsPerReward(std::move(wordsPerReward)) {}

const std::shared_ptr<LevelModel>& DailyPuzzleModel::LevelModel() const {
  if (!_levelModel)
    _levelModel = std::make_shared<::LevelModel>(*_data, ::LevelModel::kDailyPuzzleLevelNumber);
  return _levelModel;
}

std::vector<int32_t> DailyPuzzleModel::WordsPerReward() const {
  auto words = static_cast<int32_t>(LevelModel()->Words().size());
  if (_wordsPerReward) {
    auto it = _wordsPerReward->find(words);
    if (it != _wordsPerReward->end()) return it->second;
  }
  // A level of 10 words without a configured row gives {2, 5, 8}; finding five words then earns
  // two stars.
  return {2, words / 2, words - 2};
}

int32_t DailyPuzzleModel::GetRewardsForForWords(int64_t totalWords) const {
  int32_t stars = 0;
  for (int32_t threshold : WordsPerReward()) {
    if (threshold > totalWords) break;
    ++stars;
  }
  return stars;
}

bool DailyPuzzleModel::IsForDate(const DateTime& date) const {
  return date.Year() == _date.Year() && date.Month() == _date.Month() && date.Day() == _date.Day();
}
