/*
 * Holds text constants only; changing one would leave values already saved under the old text
 * unread.
 */
#pragma once

// The keys of the player's "achievements" section.
struct AchievementsPersistancyKey {
  static constexpr const char* kAchievementId = "achievement_id";
  static constexpr const char* kAchievementCompleted = "completed";
  static constexpr const char* kAchievements = "achievements";
  static constexpr const char* kAchievementGoals = "goals";
  static constexpr const char* kAchievementMustDisplayUnlockAnimation = "must_display_unlock_animation";
  static constexpr const char* kGoalId = "goal_id";
  // Same text as the achievement's own flag, so the two would overwrite each other in a single
  // dictionary.
  static constexpr const char* kGoalCompleted = "completed";
  static constexpr const char* kGoalClaimed = "claimed";
  static constexpr const char* kGoalProgress = "progress";
};
