/*
 * Finds and changes the goal records of one saved achievement, each change going through the
 * linear search of GetGoalById. Completing or claiming a goal leaves the achievement's own
 * Completed flag as it is.
 */
#include "game/progression/PlayerAchievementModel.hpp"

#include <algorithm>
#include <limits>

#include "game/progression/GoalsModel.hpp"
#include "game/progression/PlayerAchievementGoalPersistancyManager.hpp"

std::shared_ptr<PlayerAchievementGoalModel> PlayerAchievementModel::GetGoalById(
    std::string_view goalId) const {
  for (const auto& goal : SavedGoals)
    if (goal->Id == goalId) return goal;
  return nullptr;
}

void PlayerAchievementModel::SaveGoalProgress(std::string_view goalId, int64_t amount) {
  // The amount comes in as 64 bits and is stored in 32: 3,000,000,000 becomes 2,147,483,647, where
  // a bare cast would turn negative.
  if (auto goal = GetGoalById(goalId))
    goal->Amount = static_cast<int32_t>(std::clamp<int64_t>(amount, std::numeric_limits<int32_t>::min(),
                                                            std::numeric_limits<int32_t>::max()));
}

void PlayerAchievementModel::ClaimGoal(std::string_view goalId) {
  if (auto goal = GetGoalById(goalId)) goal->Claimed = true;
}

void PlayerAchievementModel::CompleteGoal(std::string_view goalId) {
  if (auto goal = GetGoalById(goalId)) goal->Completed = true;
}

void PlayerAchievementModel::AppendMissingGoals(const GoalsModel& achievement) {
  // The search sees records appended earlier in this loop, so a repeated goal id gets one record.
  for (const auto& goal : achievement.Goals())
    if (!GetGoalById(goal->Id()))
      SavedGoals.push_back(
          PlayerAchievementGoalPersistancyManager::GenerateNewPlayerAchievementGoalModel(*goal));
}
