/*
 * Answers which achievement types a group holds, and which resource and resource event a type
 * counts. Groups are served from two constant lists, while the lookups by type know a single type
 * and end in NotFound for the others.
 */
#include "game/progression/AchievementsUtils.hpp"

#include <string>

#include "platform/engyn/core/Exceptions.hpp"

namespace {

// Being marked as never returning lets the lookups below end with this call and no return value.
[[noreturn]] void NotFound(AchievementType type) {
  throw Engyn::KeyNotFoundError("The given key '" + ToString(type) + "' was not present in the dictionary.");
}

// Counted by saved statistics: re-checked when a statistic changes.
const std::vector<AchievementType> kPlayerStatsAchievements{
    AchievementType::USE_HINT_POWERUP, AchievementType::USE_SELECT_POWERUP,
    AchievementType::USE_SUPER_HINT_POWERUP, AchievementType::COMBOS};
// Counted by what the wallet's changes follow (levels, words, puzzles, rescues, event points).
const std::vector<AchievementType> kResourceAchievements{
    AchievementType::FIND_WORDS,    AchievementType::FIND_WORDS_HIDDEN, AchievementType::GAME_DAILY_PUZZLE,
    AchievementType::GAME_SAGA,     AchievementType::EVENT_COLLECT,     AchievementType::ANIMAL_COLLECT,
    AchievementType::REGION_COLLECT};

}  // namespace

// The pointer leads to a list that lives as long as the program: the caller checks it for null and
// never frees it. A group doesn't decide the condition class: FIND_WORDS is listed under
// RESOURCES, yet GetGoalCondition gives it a player statistics condition.
const std::vector<AchievementType>* AchievementsUtils::GetAchievementsByGroupType(
    AchievementsGroupType group) {
  switch (group) {
    case AchievementsGroupType::PLAYER_STATS:
      return &kPlayerStatsAchievements;
    case AchievementsGroupType::RESOURCES:
      return &kResourceAchievements;
  }
  return nullptr;
}

ResourceType AchievementsUtils::GetResourceTypeRequiredBasedOnAchievementType(AchievementType type) {
  if (type == AchievementType::EVENT_COLLECT) return ResourceType::EVENT_POINTS;
  NotFound(type);
}

// Must accept the same types as the resource lookup above, since GetGoalCondition calls both for
// one type.
AchievementConditionResourceEventBased::ResourceEventType
AchievementsUtils::GetResourceEventTypeRequiredBasedOnAchievementType(AchievementType type) {
  if (type == AchievementType::EVENT_COLLECT)
    return AchievementConditionResourceEventBased::ResourceEventType::GAIN;
  NotFound(type);
}
