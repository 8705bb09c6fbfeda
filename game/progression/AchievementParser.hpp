#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/script-events/IScriptEventProcessor.hpp"
#include "game/model/IResourcesReward.hpp"
#include "game/progression/GoalsModel.hpp"
#include "game/progression/IAchievementTypeParser.hpp"

class PlayerAchievementsModel;
class PlayerModel;

// One entry of the achievements table: its goals from the "goals" increments and "rewards", their
// states restored from the player's saved record, the achievement initialised against the player.
// A goal without a reward is left out, with one error line naming the entry.
class AchievementParser : public IAchievementTypeParser {
 public:
  using Rewards = std::vector<std::shared_ptr<IResourcesReward>>;

  AchievementParser(std::weak_ptr<PlayerModel> playerModel,
                    std::shared_ptr<Lanternfold::ScriptEvents::IScriptEventProcessor> processor,
                    std::string appVersion);

  std::shared_ptr<AchievementModel> Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override;
  // Each item read as a pool, in an enabled reward; an empty item gives an empty reward.
  static Rewards GetRewards(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& rewardsList);
  // The states of the defined goals, in list order, their flags from the saved record.
  GoalsModel::GoalStates GetGoals(
      const std::string& achievementId,
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& goalsList,
      const GoalsTypeModel& definitions) const;

 private:
  PlayerAchievementsModel* Records() const;

  std::weak_ptr<PlayerModel> _playerModel;
  std::shared_ptr<Lanternfold::ScriptEvents::IScriptEventProcessor> _processor;
  std::string _appVersion;
};
