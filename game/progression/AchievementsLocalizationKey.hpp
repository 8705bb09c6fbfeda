#pragma once
#include <array>

// The achievements' shared text keys.
class AchievementsLocalizationKey {
 public:
  // The tiers, lowest first.
  static constexpr std::array<const char*, 3> kAchievementsLevels{"achievement_rookie", "achievement_master",
                                                                  "achievement_legend"};
};
