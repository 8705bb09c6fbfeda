#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/FinishedDailyPuzzleModel.hpp"
#include "game/model/SavedDailyPuzzleModel.hpp"
#include "platform/engyn/scene/Ref.hpp"

class DailyPuzzleModel;
class TileState;
class PlayerModel;

// The player's daily-puzzle state: the month's claimed chests (section
// "daily_puzzle_progression"), the puzzle in progress and the finished puzzles by date id.
class PlayerDailyPuzzleModel : public Engyn::Object {
 public:
  using FinishedMap = std::map<std::string, std::shared_ptr<FinishedDailyPuzzleModel>, std::less<>>;
  static constexpr const char* kKey = "daily_puzzle_progression";
  static constexpr const char* kDailyMonthKey = "daily_month";
  static constexpr const char* kRewardClaimedKey = "reward_claimed";

  // Reads its section, then starts the month afresh when the month has changed.
  PlayerDailyPuzzleModel(const Lanternfold::Attributes::AttrDic& dic,
                         std::shared_ptr<SavedDailyPuzzleModel> savedDailyPuzzleModel,
                         FinishedMap finishedDailyPuzzleData);
  void Serialize(Lanternfold::Attributes::AttrDic& dic) const;

  // The player model whose wallet and saved-level set-up the puzzle uses; the player model sets
  // itself here and outlives this model.
  void SetPlayerModel(PlayerModel* playerModel) { _playerModel = playerModel; }

  const std::shared_ptr<SavedDailyPuzzleModel>& SavedDailyPuzzle() const { return _savedDailyPuzzle; }
  void SetSavedDailyPuzzle(std::shared_ptr<SavedDailyPuzzleModel> saved) {
    _savedDailyPuzzle = std::move(saved);
  }
  const FinishedMap& FinishedDailyPuzzleData() const { return _finished; }
  std::shared_ptr<FinishedDailyPuzzleModel> GetFinishedDailyPuzzleModel(std::string_view dateId) const;

  int32_t DailyMonth() const { return _dailyMonth; }
  const std::vector<int32_t>& RewardClaimed() const { return _rewardClaimed; }

  // A completion with the stars reached: a first one makes the record, a later one keeps the best.
  void SaveFinishedDailyPuzzle(const std::string& dateId, int32_t stars);
  // A puzzle of an earlier day: its record (made when missing) is marked as paid for.
  void StartPreviousDailyPuzzle(const std::string& dateId);
  // Plays the day's puzzle again: drops the saved puzzle and the butterfly points.
  void RepeatDailyPuzzle(const std::string& dateId);
  // Keeps the saved puzzle of the same date id, else starts a new one; then creates or restores
  // its saved level through the player model.
  void LoadSavedLevel(const DailyPuzzleModel& dailyPuzzle,
                      const std::vector<std::vector<Engyn::Ref<TileState>>>& board,
                      std::vector<std::string>& wordsFound);

 private:
  void ResetButterflyPoints();

  std::shared_ptr<SavedDailyPuzzleModel> _savedDailyPuzzle;
  FinishedMap _finished;
  int32_t _dailyMonth = 0;
  std::vector<int32_t> _rewardClaimed;
  PlayerModel* _playerModel = nullptr;
};
