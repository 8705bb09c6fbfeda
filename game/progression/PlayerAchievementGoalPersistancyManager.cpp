/*
 * Converts one goal's saved state to and from a dictionary, and makes the blank state of a goal
 * that has none. Serialize and Deserialize have to agree on the same four keys, or a value is lost
 * on the next load.
 */
#include "game/progression/PlayerAchievementGoalPersistancyManager.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "game/progression/AchievementsPersistancyKey.hpp"
#include "game/progression/GoalModel.hpp"

using namespace Lanternfold::Attributes;
using Key = AchievementsPersistancyKey;

AttrPtr<Attr> PlayerAchievementGoalPersistancyManager::Serialize(const PlayerAchievementGoalModel& goal) {
  auto dic = MakeAttr<AttrDic>();
  dic->SetValue(Key::kGoalId, goal.Id);
  dic->SetValue(Key::kGoalCompleted, goal.Completed);
  dic->SetValue(Key::kGoalClaimed, goal.Claimed);
  dic->SetValue(Key::kGoalProgress, goal.Amount);
  return dic;
}

void PlayerAchievementGoalPersistancyManager::Deserialize(const AttrDic& dic,
                                                          std::shared_ptr<PlayerAchievementGoalModel>& goal) {
  const bool completed = dic.GetValue(Key::kGoalCompleted)->ToBool();
  const bool claimed = dic.GetValue(Key::kGoalClaimed)->ToBool();
  // The constructor takes claimed before completed, the reverse of the order in which the fields
  // are declared; both are bools, so swapping them would compile and silently exchange the flags.
  goal = std::make_shared<PlayerAchievementGoalModel>(dic.GetValue(Key::kGoalId)->ToString(), claimed,
                                                      completed, dic.GetValue(Key::kGoalProgress)->ToInt());
}

std::shared_ptr<PlayerAchievementGoalModel>
PlayerAchievementGoalPersistancyManager::GenerateNewPlayerAchievementGoalModel(const GoalModel& goalModel) {
  return std::make_shared<PlayerAchievementGoalModel>(goalModel.Id(), false, false, 0);
}
