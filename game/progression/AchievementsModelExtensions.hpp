#pragma once
#include <cstdint>

class IAchievementsModel;

// Counts over the achievements, as the list screen's counter shows them.
class AchievementsModelExtensions {
 public:
  static int32_t GetClaimedGoalsCount(const IAchievementsModel& model);
  static int32_t GetGoalsCount(const IAchievementsModel& model);
  static int32_t GetCompletedAchievementsCount(const IAchievementsModel& model);
  static int32_t GetCompletedGoalsCount(const IAchievementsModel& model);
  static int32_t GetValidAchievementsCount(const IAchievementsModel& model);
};
