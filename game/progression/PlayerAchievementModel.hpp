#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/progression/PlayerAchievementGoalModel.hpp"

class GameModel;
class GoalsModel;

// The saved record of one achievement the player has met: its goals' flags and amounts, and
// whether every goal is claimed. Goal records are only appended.
class PlayerAchievementModel {
 public:
  using Goals = std::vector<std::shared_ptr<PlayerAchievementGoalModel>>;

  PlayerAchievementModel(std::string achievementId, bool completed)
      : AchievementId(std::move(achievementId)), Completed(completed) {}

  // The first saved goal with that id; none when there is none.
  std::shared_ptr<PlayerAchievementGoalModel> GetGoalById(std::string_view goalId) const;
  // Each changes the saved goal with that id, nothing when there is none. The amount is kept at the
  // bounds of the 32-bit range.
  void SaveGoalProgress(std::string_view goalId, int64_t amount);
  void ClaimGoal(std::string_view goalId);
  void CompleteGoal(std::string_view goalId);
  bool ShouldBeSaved(const GameModel&) const { return !Completed; }
  // Appends, in the achievement's goal order, a record for each of its goal states the record lacks:
  // goals added to the achievement after the record was made are saved too.
  void AppendMissingGoals(const GoalsModel& achievement);

  std::string AchievementId;
  Goals SavedGoals;
  bool Completed;
};
