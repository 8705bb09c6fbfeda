#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/progression/AchievementType.hpp"
#include "platform/engyn/core/Action.hpp"

class AchievementModel;
class GoalModel;

// The player's achievements: the active ones in list order, fed by the script events of their
// types, and the events of their goals.
class IAchievementsModel {
 public:
  using AchievementList = std::vector<std::shared_ptr<AchievementModel>>;
  using GoalEvent = Engyn::Event<const std::shared_ptr<AchievementModel>&, GoalModel&>;
  using AchievementEvent = Engyn::Event<const std::shared_ptr<AchievementModel>&>;

  virtual ~IAchievementsModel() = default;
  virtual const AchievementList& Achievements() const = 0;
  // The achievements with a goal to claim.
  virtual int32_t AchievementsToClaim() const = 0;
  // The first achievement with the id; none when there is none.
  virtual std::shared_ptr<AchievementModel> GetAchievementById(std::string_view id) const = 0;
  // Sends the type's script event with {"value": value}; 0 re-checks its open goals.
  virtual void IncreaseAchievementProgress(AchievementType achievementType, int32_t value) = 0;
  // Builds the achievements from the configuration and the player's records, then listens.
  virtual void Init() = 0;
  virtual GoalEvent& GoalCompleted() = 0;
  virtual GoalEvent& GoalClaimed() = 0;
  virtual AchievementEvent& AchievementCompleted() = 0;
};
