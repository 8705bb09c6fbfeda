#pragma once
#include <memory>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "game/progression/PlayerAchievementModel.hpp"

class GoalsModel;

// One saved achievement record {"achievement_id", "completed", "goals": [goal records]}.
class PlayerAchievementPersistancyManager {
 public:
  static Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Serialize(
      const PlayerAchievementModel& achievement);
  static void SerializeGoals(Lanternfold::Attributes::AttrDic& achievementDic,
                             const PlayerAchievementModel::Goals& savedGoals);
  // Missing keys read as "", false and no goals.
  static void Deserialize(const Lanternfold::Attributes::AttrDic& dic,
                          std::shared_ptr<PlayerAchievementModel>& achievement);
  static void DeserializeAchievementGoalsData(const Lanternfold::Attributes::AttrDic& goalsDataDic,
                                              PlayerAchievementModel::Goals& savedGoals);
  // A record of the achievement, not completed, with one new goal record per goal state in order.
  static std::shared_ptr<PlayerAchievementModel> GenerateNewPlayerAchievementModel(
      std::string achievementId, const GoalsModel& achievementModel);
};
