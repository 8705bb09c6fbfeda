#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/DailyPuzzleModel.hpp"
#include "game/model/DailyRewards.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/MonthlyRewards.hpp"
#include "game/model/YearMonthDay.hpp"

// The daily puzzles by calendar day (from the level content), their star thresholds, the month
// chests and the weighted extra rewards (from the configuration).
class DailyPuzzleCollection : public Engyn::Object {
 public:
  class DailyLevelDataHandler : public LevelManager::LevelDataHandler {
   public:
    explicit DailyLevelDataHandler(DailyPuzzleCollection& owner) : _owner(owner) {}
    // A new puzzle map from the tab's entries; a puzzle whose date is no calendar day is skipped
    // with an error, a second puzzle of a day is ignored.
    void HandleData(const Lanternfold::Attributes::AttrDic& attr) override;

   private:
    DailyPuzzleCollection& _owner;
  };

  // Reads "config", "monthly_rewards_v2" and "daily_rewards" of the section and, given a level
  // manager, registers the daily tab's receiver with it. A month given twice throws.
  DailyPuzzleCollection(const Lanternfold::Attributes::AttrDic& data, LevelManager* levelManager);

  // None when there is no puzzle for the day or no content has arrived yet.
  std::shared_ptr<DailyPuzzleModel> GetPuzzleForDay(const Lanternfold::Utils::DateTime& date) const;
  // The month's chests, else month 0's; neither throws InvalidOperationError.
  const MonthlyRewards& GetMonthlyRewardsForMonth(int32_t month) const;
  // A pool drawn by weight with the engine's random generator.
  const ResourcePool& GetRandomDailyPuzzleResourcePool() const;

  bool HasPuzzles() const { return static_cast<bool>(_puzzles); }
  const std::map<YearMonthDay, std::shared_ptr<DailyPuzzleModel>>* Puzzles() const { return _puzzles.get(); }
  const DailyPuzzleModel::WordsPerRewardMap& WordsPerReward() const { return *_wordsPerReward; }
  const std::vector<std::shared_ptr<DailyRewards>>& DailyRewardsList() const { return _dailyRewards; }
  const std::shared_ptr<DailyLevelDataHandler>& DataHandler() const { return _dataHandler; }

 private:
  std::shared_ptr<DailyLevelDataHandler> _dataHandler;
  std::unique_ptr<std::map<YearMonthDay, std::shared_ptr<DailyPuzzleModel>>> _puzzles;
  std::shared_ptr<DailyPuzzleModel::WordsPerRewardMap> _wordsPerReward;
  std::map<int32_t, std::shared_ptr<MonthlyRewards>> _monthlyRewards;
  std::vector<std::shared_ptr<DailyRewards>> _dailyRewards;
};
