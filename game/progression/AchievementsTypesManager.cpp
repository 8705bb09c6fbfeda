/*
 * Turns a list of increments into goal definitions, each joining a condition to the reward at the
 * same index. GetGoalsTypesModel walks the list with a running sum and asks GetGoalCondition for
 * each entry's condition; that method picks the condition class from the goal type's text. Both
 * are static and keep nothing between calls.
 */
#include "game/progression/AchievementsTypesManager.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/utils/EnumUtils.hpp"
#include "game/model/SaturatingMath.hpp"
#include "game/progression/AchievementConditionEventBased.hpp"
#include "game/progression/AchievementConditionPlayerStatsBased.hpp"
#include "game/progression/AchievementConditionResourceEventBased.hpp"
#include "game/progression/AchievementType.hpp"
#include "game/progression/AchievementsUtils.hpp"

using namespace Lanternfold::Attributes;

// The index and the running sum advance for entries that define no goal too, so a gap changes
// neither the ids nor the thresholds of later goals. With increments [10, 40, 50] and no reward at
// index 1, the goals are "0" and "2", the latter still needs 100, and `missingRewards` is 1.
std::shared_ptr<GoalsTypeModel> AchievementsTypesManager::GetGoalsTypesModel(
    const std::weak_ptr<PlayerModel>& playerModel, const std::string& goalType,
    const AttrPtr<Attr>& goalsConditionsList, const Rewards& rewards, int32_t* missingRewards) {
  auto definitions = std::make_shared<GoalsTypeModel>();
  // Reset before the early return, so the caller reads 0 rather than an old count when there is no
  // list.
  if (missingRewards) *missingRewards = 0;
  if (!goalsConditionsList) return definitions;
  size_t index = 0;
  int64_t previous = 0;
  // Held: a node of another kind is converted into a new list.
  const AttrPtr<AttrList> items = goalsConditionsList->AsList();
  for (const auto& item : *items) {
    const int64_t value = AttrPtr<Attr>(item)->AsValue()->ToLong();
    // Takes the increment and the sum before it, so `previous` may only grow after this call: [10,
    // 40, 50] passes (10, 0), (40, 10) and (50, 50).
    std::shared_ptr<IModelCondition> condition = GetGoalCondition(playerModel, value, previous, goalType);
    // Hostile increments must not wrap the thresholds of the later goals.
    previous = SaturatingMath::Add(previous, value);
    // An entry without a condition is skipped without counting as a missing reward.
    if (condition) {
      if (index < rewards.size() && rewards[index]) {
        definitions->Add(std::make_shared<GoalTypeModel>(
            std::to_string(index), GoalTypeModel::Conditions{std::move(condition)}, nullptr, rewards[index]));
      } else if (missingRewards) {
        ++*missingRewards;
      }
    }
    ++index;
  }
  return definitions;
}

std::shared_ptr<IModelCondition> AchievementsTypesManager::GetGoalCondition(
    const std::weak_ptr<PlayerModel>& playerModel, int64_t conditionValue, int64_t previousConditionValue,
    const std::string& goalTypeId) {
  const AchievementType type = Lanternfold::Utils::EnumUtils<AchievementType>::FromDescription(goalTypeId);
  switch (type) {
    case AchievementType::FIND_WORDS:
    case AchievementType::FIND_WORDS_HIDDEN:
    case AchievementType::USE_HINT_POWERUP:
    case AchievementType::USE_SELECT_POWERUP:
    case AchievementType::USE_SUPER_HINT_POWERUP:
    case AchievementType::GAME_DAILY_PUZZLE:
    case AchievementType::GAME_SAGA:
    case AchievementType::COMBOS:
    case AchievementType::ANIMAL_COLLECT:
    case AchievementType::REGION_COLLECT:
      return std::make_shared<AchievementConditionPlayerStatsBased>(playerModel, goalTypeId, conditionValue,
                                                                    previousConditionValue, type);
    case AchievementType::SEND_INVITATION:
    case AchievementType::INVITATION_ACCEPTED:
    case AchievementType::FACEBOOK_CONNECT:
    case AchievementType::VISIT_COMMUNITY:
    case AchievementType::PLAY_MULTIPLAYER:
    case AchievementType::PLAY_FRIENDLY_MATCH:
    case AchievementType::ADD_FRIEND:
      return std::make_shared<AchievementConditionEventBased>(goalTypeId, conditionValue,
                                                              previousConditionValue);
    case AchievementType::EVENT_COLLECT:
      // Both lookups throw for a type they don't know, so a type added to this case needs an
      // answer in each of them.
      return std::make_shared<AchievementConditionResourceEventBased>(
          AchievementsUtils::GetResourceTypeRequiredBasedOnAchievementType(type),
          AchievementsUtils::GetResourceEventTypeRequiredBasedOnAchievementType(type), conditionValue,
          previousConditionValue);
  }
  // Reached by a type with no case above; GetGoalsTypesModel then leaves that goal out.
  return nullptr;
}
