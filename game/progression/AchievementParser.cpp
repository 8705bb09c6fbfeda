/*
 * Builds an achievement from one configuration entry and the player's saved record. Parse reads
 * the plain values, turns the rewards and goals into definitions, joins those with the saved flags
 * in GetGoals, and passes everything to Init. A goal's id is its position in the configured list,
 * and that id links the definition to the saved state. Reordering or inserting goals in the
 * configuration therefore attaches saved flags to different goals.
 */
#include "game/progression/AchievementParser.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePoolParser.hpp"
#include "game/model/ResourcesReward.hpp"
#include "game/progression/AchievementModel.hpp"
#include "game/progression/AchievementsConfigKey.hpp"
#include "game/progression/AchievementsTypesManager.hpp"
#include "game/progression/PlayerAchievementsModel.hpp"
#include "platform/engyn/core/Text.hpp"

using namespace Lanternfold::Attributes;
using Key = AchievementsConfigKey;
using Lanternfold::Base::Log;

AchievementParser::AchievementParser(
    std::weak_ptr<PlayerModel> playerModel,
    std::shared_ptr<Lanternfold::ScriptEvents::IScriptEventProcessor> processor, std::string appVersion)
    : _playerModel(std::move(playerModel)),
      _processor(std::move(processor)),
      _appVersion(std::move(appVersion)) {}

std::shared_ptr<AchievementModel> AchievementParser::Parse(const AttrPtr<Attr>& data) {
  // An entry that is not a dictionary gives no achievement, so callers must handle a null result.
  if (!data || !data->IsDic()) return nullptr;
  const AttrPtr<AttrDic> entry = data->AsDic();
  const std::string id = entry->GetValue(Key::kAchievementId)->ToString();
  const int32_t displayOrder = entry->GetValue(Key::kAchievementOrder)->ToInt();
  const std::string type = entry->GetValue(Key::kAchievementType)->ToString();
  const std::string icon = entry->GetValue(Key::kAchievementIcon)->ToString();
  const std::string minVersion = entry->GetValue(Key::kAchievementMinVersion)->ToString();
  const bool enabled = entry->GetValue(Key::kAchievementEnabledConfig)->ToBool();
  const Rewards rewards = GetRewards(entry->Get(Key::kAchievementRewards));
  const AttrPtr<Attr> goalsList = entry->Get(Key::kAchievementGoals);
  int32_t missingRewards = 0;
  // The call also counts the goals left out for lack of a reward, so the problem is logged once
  // per entry and not once per goal.
  std::shared_ptr<GoalsTypeModel> definitions =
      AchievementsTypesManager::GetGoalsTypesModel(_playerModel, type, goalsList, rewards, &missingRewards);
  if (missingRewards > 0)
    Log::e("The achievement \"" + Engyn::LoggedText(id) + "\" has " + std::to_string(missingRewards) +
           " goal(s) without a reward: they are left out");
  // The goal states must be built before Init, because the definitions they are looked up in are
  // moved away there.
  GoalsModel::GoalStates goals = GetGoals(id, goalsList, *definitions);
  const ::Tid title(entry->GetValue(Key::kAchievementTitleTid)->ToString());
  const ::Tid description(entry->GetValue(Key::kAchievementDescriptionTid)->ToString());
  auto achievement = std::make_shared<AchievementModel>();
  // Init runs before the achievement is returned, so a caller that subscribes afterwards does not
  // hear an AchievementCompleted raised for goals claimed earlier; it has to read Completed().
  achievement->Init(id, displayOrder, type, std::move(definitions), std::move(goals), title, description,
                    minVersion, enabled, icon, _processor, _playerModel, _appVersion);
  return achievement;
}

AchievementParser::Rewards AchievementParser::GetRewards(const AttrPtr<Attr>& rewardsList) {
  Rewards rewards;
  // A missing list gives no rewards at all, whereas an empty item inside a list still takes up its
  // place.
  if (!rewardsList) return rewards;
  ResourcePoolParser pools;
  const AttrPtr<AttrList> items = rewardsList->AsList();
  for (const auto& item : *items)
    rewards.push_back(std::make_shared<ResourcesReward>(pools.Parse(AttrPtr<Attr>(item)), true));
  return rewards;
}

GoalsModel::GoalStates AchievementParser::GetGoals(const std::string& achievementId,
                                                   const AttrPtr<Attr>& goalsList,
                                                   const GoalsTypeModel& definitions) const {
  GoalsModel::GoalStates goals;
  if (!goalsList) return goals;
  PlayerAchievementsModel* records = Records();
  // No player, no records or no saved entry all lead to the same result: the goals start
  // uncompleted and unclaimed.
  const std::shared_ptr<PlayerAchievementModel> saved =
      records ? records->GetAchievementById(achievementId) : nullptr;
  const int32_t count = goalsList->AsList()->Count();
  for (int32_t i = 0; i < count; ++i) {
    const std::string goalId = std::to_string(i);
    std::shared_ptr<GoalTypeModel> definition = definitions.GetGoalById(goalId);
    // Skipping keeps the other ids unchanged. If the second of three goals has no definition, the
    // result holds "0" and "2", and "2" still finds its own saved flags.
    if (!definition) continue;
    const std::shared_ptr<PlayerAchievementGoalModel> savedGoal =
        saved ? saved->GetGoalById(goalId) : nullptr;
    goals.push_back(std::make_shared<GoalModel>(goalId, savedGoal && savedGoal->Completed,
                                                savedGoal && savedGoal->Claimed, std::move(definition)));
  }
  return goals;
}

PlayerAchievementsModel* AchievementParser::Records() const {
  // The records come from the player on each call and are not cached, so a player that is gone
  // gives null.
  const std::shared_ptr<PlayerModel> player = _playerModel.lock();
  return player ? player->AchievementsModel() : nullptr;
}
