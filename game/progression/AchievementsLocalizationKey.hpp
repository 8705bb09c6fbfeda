#pragma once
#include <array>

// The achievements' shared text keys and pictures.
class AchievementsLocalizationKey {
 public:
  static constexpr const char* kAchievementsRookie = "achievement_rookie";
  static constexpr const char* kAchievementsMaster = "achievement_master";
  static constexpr const char* kAchievementsLegend = "achievement_legend";
  // The tiers, lowest first.
  static constexpr std::array<const char*, 3> kAchievementsLevels{kAchievementsRookie, kAchievementsMaster,
                                                                  kAchievementsLegend};
  // The picture shown until an achievement's own icon has loaded.
  static constexpr const char* kAchievementsDefaultIcon = "achievement_default_icon";
};
