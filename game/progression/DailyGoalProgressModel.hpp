#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "game/progression/DailyGoalManager.hpp"

class IPlayerResources;

// The current daily goal and its progress; stored under "daily_goal_progress" ({"id",
// "progress", "start_time", "end_time", "claimed", "view_time"}). Times are seconds.
class DailyGoalProgressModel : public Engyn::Object {
 public:
  static constexpr const char* kKey = "daily_goal_progress";

  // Without saved data, picks a new goal for today; with it, reads the stored goal.
  DailyGoalProgressModel(const Lanternfold::Attributes::AttrDic* savedData,
                         std::shared_ptr<DailyGoalManager> manager, IPlayerResources* player);
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Serialize() const;

  // A later day past its start time starts the next goal.
  void CheckNewDailyGoal();
  bool DailyGoalInProgress() const;
  // Within the goal's window and for its type: adds; reaching the amount grants the rewards
  // (category "daily_goal") and claims the goal.
  void IncreaseDailyGoalProgress(DailyGoalType dailyGoalType, int32_t amount);

  const std::shared_ptr<DailyGoalModel>& CurrentDailyGoal() const { return _goal; }
  // The goal the last increment completed, with its rewards; none once reset.
  const std::shared_ptr<DailyGoalModel>& LastSaveDailyGoal() const { return _lastSaveDailyGoal; }
  bool LastSaveDailyGoalHasRewards() const {
    return _lastSaveDailyGoal && _lastSaveDailyGoal->Rewards.Count() > 0;
  }
  void ResetLastRewardResource() { _lastSaveDailyGoal = nullptr; }
  // Records the time the goal was seen.
  void OnViewedDailyGoal();
  std::string Id;
  int32_t Progress = 0;
  int64_t StartTime = 0;
  int64_t EndTime = 0;
  bool Claimed = false;
  int64_t ViewTime = 0;
  bool HasViewTime = false;

 private:
  bool UnlockedAndEnabled() const;
  void SetUpNextGoal();

  std::shared_ptr<DailyGoalManager> _manager;
  IPlayerResources* _player;
  std::shared_ptr<DailyGoalModel> _goal;
  std::shared_ptr<DailyGoalModel> _lastSaveDailyGoal;
};
