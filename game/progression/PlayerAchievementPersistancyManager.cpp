/*
 * Converts one achievement record, with its goals nested as a list, to and from a dictionary, and
 * builds the first record of an achievement newly met. The goal entries go through
 * PlayerAchievementGoalPersistancyManager, so this level handles the id, the completed flag and
 * the order of the goals.
 */
#include "game/progression/PlayerAchievementPersistancyManager.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/progression/AchievementsPersistancyKey.hpp"
#include "game/progression/GoalsModel.hpp"
#include "game/progression/PlayerAchievementGoalPersistancyManager.hpp"

using namespace Lanternfold::Attributes;
using Key = AchievementsPersistancyKey;

AttrPtr<Attr> PlayerAchievementPersistancyManager::Serialize(const PlayerAchievementModel& achievement) {
  auto dic = MakeAttr<AttrDic>();
  dic->SetValue(Key::kAchievementId, achievement.AchievementId);
  dic->SetValue(Key::kAchievementCompleted, achievement.Completed);
  SerializeGoals(*dic, achievement.SavedGoals);
  return dic;
}

void PlayerAchievementPersistancyManager::SerializeGoals(AttrDic& achievementDic,
                                                         const PlayerAchievementModel::Goals& savedGoals) {
  // The list is written even when there are no goals, so a saved record has the goals key in each
  // case.
  auto list = MakeAttr<AttrList>();
  for (const auto& goal : savedGoals) list->Add(PlayerAchievementGoalPersistancyManager::Serialize(*goal));
  achievementDic.Set(Key::kAchievementGoals, list);
}

void PlayerAchievementPersistancyManager::Deserialize(const AttrDic& dic,
                                                      std::shared_ptr<PlayerAchievementModel>& achievement) {
  const bool completed = dic.GetValue(Key::kAchievementCompleted)->ToBool();
  // The record has to exist before the goals are read, since they are appended straight to its
  // SavedGoals.
  achievement =
      std::make_shared<PlayerAchievementModel>(dic.GetValue(Key::kAchievementId)->ToString(), completed);
  // Without the goals key the list stays empty;
  // PlayerAchievementsModel::CreatePlayerAchievementModel can fill in the goal records later.
  if (dic.ContainsKey(Key::kAchievementGoals)) DeserializeAchievementGoalsData(dic, achievement->SavedGoals);
}

void PlayerAchievementPersistancyManager::DeserializeAchievementGoalsData(
    const AttrDic& goalsDataDic, PlayerAchievementModel::Goals& savedGoals) {
  const AttrPtr<AttrList> goals = goalsDataDic.Get(Key::kAchievementGoals)->AsList();
  for (const auto& item : *goals) {
    std::shared_ptr<PlayerAchievementGoalModel> goal;
    // A null item becomes a goal record with an empty id and amount 0 instead of being skipped, so
    // positions still match the saved list.
    const AttrPtr<AttrDic> fields = item ? AttrPtr<Attr>(item)->AsDic() : MakeAttr<AttrDic>();
    PlayerAchievementGoalPersistancyManager::Deserialize(*fields, goal);
    savedGoals.push_back(std::move(goal));
  }
}

std::shared_ptr<PlayerAchievementModel>
PlayerAchievementPersistancyManager::GenerateNewPlayerAchievementModel(std::string achievementId,
                                                                       const GoalsModel& achievementModel) {
  // The new record starts without goals, so AppendMissingGoals fills it by the same rule that
  // later extends existing records.
  auto record = std::make_shared<PlayerAchievementModel>(std::move(achievementId), false);
  record->AppendMissingGoals(achievementModel);
  return record;
}
