#pragma once
#include <string>

#include "game/model/ResourceType.hpp"
#include "game/progression/AchievementConditionEventBased.hpp"

// An event-based goal fed by the wallet's gains or spendings of one resource: its event is
// "<RESOURCE_TYPE>_GAIN" or "<RESOURCE_TYPE>_SPEND" ("EVENT_POINTS_GAIN").
class AchievementConditionResourceEventBased : public AchievementConditionEventBased {
 public:
  enum class ResourceEventType : int32_t { GAIN = 0, SPEND = 1 };

  AchievementConditionResourceEventBased(ResourceType resourceType, ResourceEventType type,
                                         int64_t valueExpected, int64_t previousGoalValueExpected);

  static std::string GetConditionName(ResourceType resourceType, ResourceEventType type);
};
