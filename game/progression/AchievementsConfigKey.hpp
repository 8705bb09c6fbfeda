/*
 * Holds text constants only, so that the lookups of the achievements model and the events it sends
 * spell a key in one place.
 */
#pragma once

// The keys of the configuration's "achievements" table, and the argument of the progress events.
class AchievementsConfigKey {
 public:
  static constexpr const char* kAchievementsMainConfig = "achievements";
  // Looked up among the globals rows, not directly in the table.
  static constexpr const char* kMinimumLevelForAchievements = "minimum_level";
  static constexpr const char* kAchievementsFeatureEnabled = "enabled";
  // The entries inside the table carry the same text as the table itself; this one is read once
  // the table is in hand.
  static constexpr const char* kAchievementsConfig = "achievements";
  static constexpr const char* kAchievementsGlobalsConfig = "globals";
  static constexpr const char* kGlobalMinVersion = "min_version";
  static constexpr const char* kAchievementId = "id";
  static constexpr const char* kAchievementOrder = "display_order";
  static constexpr const char* kAchievementType = "type";
  static constexpr const char* kAchievementIcon = "achievement_icon";
  static constexpr const char* kAchievementGoals = "goals";
  static constexpr const char* kAchievementRewards = "rewards";
  static constexpr const char* kAchievementTitleTid = "tid_title";
  // Spelled so in the shipped tables.
  static constexpr const char* kAchievementDescriptionTid = "tid_decription";
  static constexpr const char* kAchievementMinVersion = "min_version";
  static constexpr const char* kAchievementEnabledConfig = "enabled";
  // Holds a 32-bit progress value or a 64-bit resource amount, depending on the sender.
  static constexpr const char* kEventValue = "value";
};
