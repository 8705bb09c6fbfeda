#include "game/progression/AchievementsUtils.hpp"

#include <string>

#include "platform/engyn/core/Exceptions.hpp"

namespace {

[[noreturn]] void NotFound(AchievementType type) {
  throw Engyn::KeyNotFoundError("The given key '" + ToString(type) + "' was not present in the dictionary.");
}

}  // namespace

ResourceType AchievementsUtils::GetResourceTypeRequiredBasedOnAchievementType(AchievementType type) {
  if (type == AchievementType::EVENT_COLLECT) return ResourceType::EVENT_POINTS;
  NotFound(type);
}

AchievementConditionResourceEventBased::ResourceEventType
AchievementsUtils::GetResourceEventTypeRequiredBasedOnAchievementType(AchievementType type) {
  if (type == AchievementType::EVENT_COLLECT)
    return AchievementConditionResourceEventBased::ResourceEventType::GAIN;
  NotFound(type);
}
