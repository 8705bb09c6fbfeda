/*
 * Derives the event name for gaining or spending a resource and hands it to the event-based
 * condition, which does the matching and summing.
 */
#include "game/progression/AchievementConditionResourceEventBased.hpp"

#include "game/model/ResourceTypeNames.hpp"

AchievementConditionResourceEventBased::AchievementConditionResourceEventBased(
    ResourceType resourceType, ResourceEventType type, int64_t valueExpected,
    int64_t previousGoalValueExpected)
    : AchievementConditionEventBased(GetConditionName(resourceType, type), valueExpected,
                                     previousGoalValueExpected) {}

std::string AchievementConditionResourceEventBased::GetConditionName(ResourceType resourceType,
                                                                     ResourceEventType type) {
  // The number is the fallback for a value the enum table does not list, so an unlisted 99 with
  // GAIN gives "99_GAIN".
  std::string name = std::to_string(static_cast<int32_t>(resourceType));
  // The typed null pointer only selects the enum whose names are wanted; it is not a value to
  // read.
  for (const auto& entry : EngynEnumNames(static_cast<ResourceType*>(nullptr)))
    if (entry.value == static_cast<int64_t>(resourceType)) name = std::string(entry.name);
  return name + (type == ResourceEventType::GAIN    ? "_GAIN"
                 : type == ResourceEventType::SPEND ? "_SPEND"
                                                    : "_" + std::to_string(static_cast<int32_t>(type)));
}
