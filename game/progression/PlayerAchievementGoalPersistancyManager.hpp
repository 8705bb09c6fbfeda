#pragma once
#include <memory>

#include "framework/attributes/AttrDic.hpp"
#include "game/progression/PlayerAchievementGoalModel.hpp"

class GoalModel;

// One saved goal record {"goal_id", "completed", "claimed", "progress"}.
class PlayerAchievementGoalPersistancyManager {
 public:
  static Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Serialize(
      const PlayerAchievementGoalModel& goal);
  // Missing keys read as "", false, false and 0.
  static void Deserialize(const Lanternfold::Attributes::AttrDic& dic,
                          std::shared_ptr<PlayerAchievementGoalModel>& goal);
  // The goal's id, amount 0, neither completed nor claimed.
  static std::shared_ptr<PlayerAchievementGoalModel> GenerateNewPlayerAchievementGoalModel(
      const GoalModel& goalModel);
};
