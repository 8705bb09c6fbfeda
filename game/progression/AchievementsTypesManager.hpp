#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/Attr.hpp"
#include "game/model/IResourcesReward.hpp"
#include "game/progression/GoalsTypeModel.hpp"
#include "game/progression/IModelCondition.hpp"

class PlayerModel;

// The goal definitions of an achievement from its "goals" increments: goal i needs the sum of the
// first i + 1 values ([10, 40, 50] need 10, 50 and 100) and pays the reward at index i.
class AchievementsTypesManager {
 public:
  using Rewards = std::vector<std::shared_ptr<IResourcesReward>>;

  // A goal is defined only where a condition and a reward exist at its index; its id is the index
  // in decimal. `missingRewards` (may be none) counts the goals left out for want of a reward.
  static std::shared_ptr<GoalsTypeModel> GetGoalsTypesModel(
      const std::weak_ptr<PlayerModel>& playerModel, const std::string& goalType,
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& goalsConditionsList,
      const Rewards& rewards, int32_t* missingRewards = nullptr);
  // The condition the type's text asks for; none for a type without one.
  static std::shared_ptr<IModelCondition> GetGoalCondition(const std::weak_ptr<PlayerModel>& playerModel,
                                                           int64_t conditionValue,
                                                           int64_t previousConditionValue,
                                                           const std::string& goalTypeId);
};
