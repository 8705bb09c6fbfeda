#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/ChangeStamp.hpp"
#include "game/model/FinishedDailyPuzzleModel.hpp"
#include "game/model/SavedDailyPuzzleModel.hpp"
#include "platform/engyn/scene/Ref.hpp"

class DailyPuzzleCollection;
class DailyPuzzleModel;
class MonthlyRewards;
class ResourcePool;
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

  // Reads its section, then starts the month afresh when the month has changed. The month chests
  // come from the game model's daily puzzles, found in the services.
  PlayerDailyPuzzleModel(const Lanternfold::Attributes::AttrDic& dic,
                         std::shared_ptr<SavedDailyPuzzleModel> savedDailyPuzzleModel,
                         FinishedMap finishedDailyPuzzleData);
  // The same with the daily puzzles given (none: no month chests).
  PlayerDailyPuzzleModel(const Lanternfold::Attributes::AttrDic& dic,
                         std::shared_ptr<SavedDailyPuzzleModel> savedDailyPuzzleModel,
                         FinishedMap finishedDailyPuzzleData,
                         std::shared_ptr<const DailyPuzzleCollection> dailyPuzzleCollection);
  void Parse(const Lanternfold::Attributes::AttrDic& dic);
  void Serialize(Lanternfold::Attributes::AttrDic& dic) const;

  // The month's stars towards its chests, after the month check.
  int32_t AmountStarClaimed();
  // A new local month empties the claimed chests and starts the count afresh.
  void CheckResetProgression();
  // The stars of the finished records dated in the current local year and month; a record whose
  // date id is not a calendar day counts for none.
  void UpdateStarClaim();
  bool RewardAlreadyClaimed(int32_t star) const;
  // The pool of the month's chest at `star`, recorded as claimed; false (and none) when claimed
  // already, when `star` opens no chest or when the month has no chests.
  bool ClaimReward(int32_t star, std::shared_ptr<ResourcePool>& reward);
  std::shared_ptr<ResourcePool> GetResourceByStar(int32_t star) const;
  // The chests of the current local month (month 0's when it has none of its own); null when
  // neither is configured, with the reason in `error` when given.
  const MonthlyRewards* CurrentMonthRewards(std::string* error = nullptr) const;
  void DeleteDailyLevel() {
    _savedDailyPuzzle = nullptr;
    _stamp.Touch();
  }

  // A missing puzzle reads as neither finished, played nor paid.
  bool IsDailyPuzzleFinished(const DailyPuzzleModel* dailyPuzzle) const;
  bool IsDailyPuzzleFinished(const DailyPuzzleModel* dailyPuzzle, int32_t& rewards) const;
  bool IsDailyPuzzlePlayed(const DailyPuzzleModel* dailyPuzzle) const;
  bool IsDailyPuzzlePayed(const DailyPuzzleModel* dailyPuzzle) const;

  // The player model whose wallet and saved-level set-up the puzzle uses; the player model sets
  // itself here and outlives this model.
  void SetPlayerModel(PlayerModel* playerModel) { _playerModel = playerModel; }

  const std::shared_ptr<SavedDailyPuzzleModel>& SavedDailyPuzzle() const { return _savedDailyPuzzle; }
  void SetSavedDailyPuzzle(std::shared_ptr<SavedDailyPuzzleModel> saved) {
    _savedDailyPuzzle = std::move(saved);
    _stamp.Touch();
  }
  const FinishedMap& FinishedDailyPuzzleData() const { return _finished; }
  std::shared_ptr<FinishedDailyPuzzleModel> GetFinishedDailyPuzzleModel(std::string_view dateId) const;

  // Moves with every change of what the save holds of it (records, the puzzle in progress, the
  // month's chests), so the player's save notices it at once.
  uint64_t ChangeStampValue() const { return _stamp.Value(); }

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
  std::shared_ptr<FinishedDailyPuzzleModel> Record(const DailyPuzzleModel* dailyPuzzle) const;

  std::shared_ptr<SavedDailyPuzzleModel> _savedDailyPuzzle;
  FinishedMap _finished;
  std::shared_ptr<const DailyPuzzleCollection> _dailyPuzzleCollection;
  int32_t _dailyMonth = 0;
  int32_t _amountStarClaimed = 0;
  std::vector<int32_t> _rewardClaimed;
  PlayerModel* _playerModel = nullptr;
  ChangeStamp _stamp;
};
