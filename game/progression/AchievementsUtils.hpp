#pragma once
#include <vector>

#include "game/model/ResourceType.hpp"
#include "game/progression/AchievementConditionResourceEventBased.hpp"
#include "game/progression/AchievementType.hpp"
#include "game/progression/AchievementsGroupType.hpp"

// The fixed tables of the achievement types.
class AchievementsUtils {
 public:
  // The types a group re-checks, in their table order; none for a group outside the table.
  static const std::vector<AchievementType>* GetAchievementsByGroupType(AchievementsGroupType group);
  // The resource an achievement type counts; only EVENT_COLLECT has one (any other type fails with
  // a key-not-found error).
  static ResourceType GetResourceTypeRequiredBasedOnAchievementType(AchievementType type);
  static AchievementConditionResourceEventBased::ResourceEventType
  GetResourceEventTypeRequiredBasedOnAchievementType(AchievementType type);
};
