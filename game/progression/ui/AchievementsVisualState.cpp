/*
 * Derives a row's state from its achievement, asking for completion before a goal to claim, and
 * lists the state names with numbers that must match the enum's values.
 */
#include "game/progression/ui/AchievementsVisualState.hpp"

#include "game/progression/AchievementModel.hpp"

std::span<const Engyn::EnumName> EngynEnumNames(AchievementsVisualState*) {
  static const Engyn::EnumName names[] = {{"InProgress", 0}, {"PendingClaim", 1}, {"Completed", 2}};
  return names;
}

AchievementsVisualState GetAchievementVisualState(const AchievementModel& achievement) {
  if (achievement.Completed()) return AchievementsVisualState::Completed;
  if (achievement.IsGoalToClaim()) return AchievementsVisualState::PendingClaim;
  return AchievementsVisualState::InProgress;
}
