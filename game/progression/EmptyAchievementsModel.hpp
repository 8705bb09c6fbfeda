/*
 * Stands in where achievements are needed but none exist: queries answer with an empty list, zero
 * or null, and progress is ignored. The events are real members, so callers can use them as usual,
 * though nothing here raises them.
 */
#pragma once
#include "game/progression/IAchievementsModel.hpp"
#include "platform/engyn/core/Object.hpp"

// No achievements are configured: nothing to prepare, nothing ever completes.
class EmptyAchievementsModel : public Engyn::Object, public IAchievementsModel {
 public:
  const AchievementList& Achievements() const override { return _none; }
  int32_t AchievementsToClaim() const override { return 0; }
  std::shared_ptr<AchievementModel> GetAchievementById(std::string_view) const override { return nullptr; }
  void IncreaseAchievementProgress(AchievementType, int32_t) override {}
  // Has no setup to do and just counts its calls, readable through Inits.
  void Init() override { ++Inits; }
  GoalEvent& GoalCompleted() override { return _goalCompleted; }
  GoalEvent& GoalClaimed() override { return _goalClaimed; }
  AchievementEvent& AchievementCompleted() override { return _achievementCompleted; }
  int Inits = 0;

 private:
  AchievementList _none;
  GoalEvent _goalCompleted;
  GoalEvent _goalClaimed;
  AchievementEvent _achievementCompleted;
};
