#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/utils/DateTime.hpp"
#include "game/model/IResourcesReward.hpp"
#include "game/progression/DailyGoalDataModel.hpp"
#include "game/progression/DailyGoalEvents.hpp"
#include "game/progression/DailyGoalManager.hpp"
#include "game/progression/LastSaveDailyGoal.hpp"

class DailyGoalCollectionDataModel;
class PlayerModel;

// The player's current daily goal: its definition's id, the steps counted, whether its reward was
// given, and its window, saved under "daily_goal_progress" ({"id", "progress", "start_time",
// "end_time", "claimed", "view_time"}). Times are whole seconds of the device's local wall clock
// since 1970, without time zone; "now" is always the local clock.
class DailyGoalProgressModel : public Engyn::Object {
 public:
  static constexpr const char* kKey = "daily_goal_progress";
  static constexpr const char* _kRewardSource = "daily_goal";
  static constexpr const char* _kWeight = "weight";

  // Without saved data, draws a first goal; with it, reads the saved goal as it is (a missing key
  // reads 0 or false).
  DailyGoalProgressModel(const Lanternfold::Attributes::AttrDic* savedData,
                         std::shared_ptr<DailyGoalManager> manager, PlayerModel* player);
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Serialize() const;

  // Draws among the enabled definitions the player's level allows and starts it today; false (the
  // goal unchanged, logged once) when none qualifies.
  bool SetupNewDailyGoal();
  // A later day past its start time draws the next goal; so does a saved goal the table no longer
  // defines.
  void CheckNewDailyGoal();
  // Within the window, while enabled and for the goal's type: counts. Reaching the target draws the
  // base and bonus rewards, gives the base one and claims the goal; a step below it is tracked.
  void IncreaseDailyGoalProgress(DailyGoalType dailyGoalType, int32_t amount);
  // One pool drawn by "weight"; an empty pool for an empty list.
  static ResourcePool RandomReward(const std::vector<std::shared_ptr<IResourcesReward>>& rewards);
  // The reward the draw `r` (0 … the total weight) selects: the first whose running weight reaches
  // it, the last when none does.
  static ResourcePool RewardAt(const std::vector<std::shared_ptr<IResourcesReward>>& rewards, float r);
  bool DailyGoalInProgress() const;
  bool ShouldShowNewDailyGoalPopup() const;
  void OnViewedDailyGoal();
  void ResetLastRewardResource() { _lastSaveDailyGoal.reset(); }
  Lanternfold::Utils::DateTime GetEndTime() const;

  // The current definition; none when the table does not define its id.
  std::shared_ptr<DailyGoalDataModel> CurrentDailyGoal() const;
  int32_t CurrentDailyGoalId() const { return _currentDailyGoalId; }
  int32_t CurrentPlayerProgress() const { return _currentPlayerProgress; }
  int32_t TotalProgress() const;
  bool Claimed() const { return _claimedRewards; }
  // The goal's "wordLength" as text; empty without one.
  std::string ExtraData_WordLength() const;
  const std::optional<::LastSaveDailyGoal>& LastSaveDailyGoal() const { return _lastSaveDailyGoal; }
  // The last step completed the goal.
  bool LastSaveDailyGoalHasRewards() const { return _lastSaveDailyGoal && _lastSaveDailyGoal->Rewards; }
  int64_t StartTimestamp() const { return _startTime; }
  int64_t EndTimestamp() const { return _endTime; }
  int64_t LastViewTimestamp() const { return _lastViewDailyGoal; }
  // Whole seconds from now to the end, truncated toward zero (negative once it has passed).
  int64_t SecondsLeft() const;
  // What the goal's events tell of it.
  DailyGoalFigures Figures() const { return {_currentPlayerProgress, SecondsLeft()}; }
  static Lanternfold::Utils::DateTime NowLocal() { return DailyGoalManager::NowLocal(); }

#ifndef NDEBUG
  // Developer operations: a step of the goal's own type; the goal at a table position or of an id,
  // started without checking whether it may be drawn.
  void Cheat_AddProgress(int32_t amount);
  void Cheat_SwitchNewDailyGoal(int32_t index);
  void Cheat_SetupNewDailyGoalType(int32_t id);
#endif

 private:
  std::shared_ptr<DailyGoalCollectionDataModel> Data() const;
  void StartGoal(const DailyGoalDataModel& goal);

  std::shared_ptr<DailyGoalManager> _dailyGoalManager;
  PlayerModel* _playerModel;
  int32_t _currentDailyGoalId = 0;
  int32_t _currentPlayerProgress = 0;
  bool _claimedRewards = false;
  int64_t _lastViewDailyGoal = 0;
  std::optional<::LastSaveDailyGoal> _lastSaveDailyGoal;
  int64_t _startTime = 0;
  int64_t _endTime = 0;
};
