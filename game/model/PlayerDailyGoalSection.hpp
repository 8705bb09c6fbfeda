#pragma once
#include <memory>
#include <utility>

class DailyGoalManager;
class DailyGoalProgressModel;
class PlayerModel;
struct PlayerInitData;

// The player's daily goal in progress and the notices about it still to show.
class PlayerDailyGoalSection {
 public:
  explicit PlayerDailyGoalSection(PlayerModel& player) : _player(player) {}
  PlayerDailyGoalSection(const PlayerDailyGoalSection&) = delete;
  PlayerDailyGoalSection& operator=(const PlayerDailyGoalSection&) = delete;

  void Init(PlayerInitData& data);
  // Keeps the daily goal manager of the root.
  void ResolveServices();

  bool DailyGoalInProgress() const;
  bool CanStartNewDailyGoal() const;
  bool StartNewDailyGoal();
  const std::shared_ptr<::DailyGoalProgressModel>& DailyGoalProgress() const { return _dailyGoalProgress; }
  void SetDailyGoalProgress(std::shared_ptr<::DailyGoalProgressModel> model);
  bool ShouldShowDailyGoalToastMsg = false;
  bool ShouldShowDailyGoalUnlockPopup = false;

 private:
  std::shared_ptr<::DailyGoalManager> ResolveDailyGoalManager() const;

  PlayerModel& _player;
  std::shared_ptr<::DailyGoalProgressModel> _dailyGoalProgress;
  std::shared_ptr<::DailyGoalManager> _dailyGoalManager;
};
