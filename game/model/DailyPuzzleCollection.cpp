/*
 * Joins two sources of daily puzzle data: configuration, read once in the constructor, and level
 * content, which the data handler receives and turns into puzzles. Both meet in the shared
 * threshold map, which the constructor fills and each puzzle holds a pointer to. Until content has
 * been handled there is no puzzle map at all, and day lookups give null. Month chests and weighted
 * rewards depend on the configuration alone.
 */
#include "game/model/DailyPuzzleCollection.hpp"

#include <algorithm>
#include <string>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "game/model/ProportionValue.hpp"
#include "game/model/ResourcePoolParser.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Utils::DateTime;

namespace {

std::vector<AttrPtr<AttrDic>> Rows(const AttrDic& data, const char* key) {
  std::vector<AttrPtr<AttrDic>> rows;
  AttrPtr<Attr> list = data.Get(key);
  if (list && list->IsList())
    for (const auto& element : *list->AsList())
      if (element && element->IsDic()) rows.push_back(element->AsDic());
  return rows;
}

}  // namespace

void DailyPuzzleCollection::DailyLevelDataHandler::HandleData(const AttrDic& attr) {
  // The new map is built aside and replaces the old one only after the loop, so an exception that
  // escapes midway leaves the earlier puzzles in place.
  auto puzzles = std::make_unique<std::map<YearMonthDay, std::shared_ptr<DailyPuzzleModel>>>();
  for (const auto& [key, entry] : attr) {
    if (!entry || !entry->IsDic()) continue;
    std::shared_ptr<DailyPuzzleModel> puzzle;
    // The model's constructor builds the date and throws for one such as 30 February; just that
    // error is caught, so one bad entry doesn't cost the rest of the content.
    try {
      puzzle = std::make_shared<DailyPuzzleModel>(entry->AsDic(), _owner._wordsPerReward);
    } catch (const Engyn::OutOfRangeError&) {
      AttrPtr<AttrDic> row = entry->AsDic();
      Lanternfold::Base::Log::e("Daily puzzle of " + row->GetValue("year")->ToString() + "-" +
                                row->GetValue("month")->ToString() + "-" + row->GetValue("day")->ToString() +
                                " is not on the calendar; skipped");
      continue;
    }
    // Reading the date beside std::move is sound: the move is only a cast, and the pointer is
    // taken inside emplace, after the key has been computed.
    puzzles->emplace(YearMonthDay::FromDateTime(puzzle->Date()), std::move(puzzle));
  }
  _owner._puzzles = std::move(puzzles);
}

// The handler is created before the other members, which works because it merely stores the
// reference. It writes into this object later, so the collection must still exist whenever content
// is handled.
DailyPuzzleCollection::DailyPuzzleCollection(const AttrDic& data, LevelManager* levelManager)
    : _dataHandler(std::make_shared<DailyLevelDataHandler>(*this)),
      _wordsPerReward(std::make_shared<DailyPuzzleModel::WordsPerRewardMap>()) {
  if (levelManager) levelManager->RegisterDataHandler(LevelManager::LevelType::DAILY, _dataHandler);
  for (const auto& row : Rows(data, "config")) {
    std::vector<int32_t> thresholds;
    AttrPtr<Attr> list = row->Get("reward_data");
    if (list && list->IsList())
      for (const auto& value : *list->AsList())
        if (value && value->IsValue()) thresholds.push_back(value->AsValue()->ToInt());
    // Star counting stops at the first threshold not reached, so the order matters: {8, 2, 5} must
    // become {2, 5, 8}, or five words would earn no star.
    std::sort(thresholds.begin(), thresholds.end());
    // A second row for the same word count is ignored, unlike a repeated month below, which
    // throws.
    _wordsPerReward->emplace(row->GetValue("words_amount")->ToInt(), std::move(thresholds));
  }
  for (const auto& row : Rows(data, "monthly_rewards_v2")) {
    auto rewards = std::make_shared<MonthlyRewards>(*row);
    if (!_monthlyRewards.emplace(rewards->Month, rewards).second)
      throw Engyn::ArgumentError("An item with the same key has already been added. Key: " +
                                 std::to_string(rewards->Month));
  }
  ResourcePoolParser parser;
  for (const auto& row : Rows(data, "daily_rewards"))
    _dailyRewards.push_back(std::make_shared<DailyRewards>(parser.Parse(row->Get("rewards")),
                                                           row->GetValue("weight")->ToDouble()));
}

std::shared_ptr<DailyPuzzleModel> DailyPuzzleCollection::GetPuzzleForDay(const DateTime& date) const {
  if (!_puzzles) return nullptr;
  auto it = _puzzles->find(YearMonthDay::FromDateTime(date));
  return it == _puzzles->end() ? nullptr : it->second;
}

const MonthlyRewards& DailyPuzzleCollection::GetMonthlyRewardsForMonth(int32_t month) const {
  auto it = _monthlyRewards.find(month);
  // Month 0 serves as the default entry: month 7 without a row of its own gets the chests of month
  // 0.
  if (it == _monthlyRewards.end()) it = _monthlyRewards.find(0);
  if (it == _monthlyRewards.end())
    throw Engyn::InvalidOperationError("No monthly rewards for month " + std::to_string(month) +
                                       " and no default month 0");
  return *it->second;
}

// The draw works on pointers to the pools, so none is copied, and the returned reference points
// into a reward this collection owns.
const ResourcePool& DailyPuzzleCollection::GetRandomDailyPuzzleResourcePool() const {
  std::vector<ProportionValue<const ResourcePool*>> proportions;
  for (const auto& reward : _dailyRewards)
    proportions.push_back(
        ProportionValue<const ResourcePool*>::Create(reward->Weight, &reward->ResourcePool));
  return *ProportionValue<const ResourcePool*>::ChooseByRandom(proportions);
}
