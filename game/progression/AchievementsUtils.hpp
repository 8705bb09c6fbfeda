#pragma once
#include "game/model/ResourceType.hpp"
#include "game/progression/AchievementConditionResourceEventBased.hpp"
#include "game/progression/AchievementType.hpp"

// The fixed tables of the achievement types.
class AchievementsUtils {
 public:
  // The resource an achievement type counts; only EVENT_COLLECT has one (any other type fails with
  // a key-not-found error).
  static ResourceType GetResourceTypeRequiredBasedOnAchievementType(AchievementType type);
  static AchievementConditionResourceEventBased::ResourceEventType
  GetResourceEventTypeRequiredBasedOnAchievementType(AchievementType type);
};
