/*
 * Adds up one number per achievement over the model's current list, with each public count
 * supplying only what to read. Nothing is cached, so a result holds for the moment of the call.
 */
#include "game/progression/AchievementsModelExtensions.hpp"

#include "game/progression/AchievementModel.hpp"
#include "game/progression/IAchievementsModel.hpp"

namespace {

// An empty list gives 0. The entries are dereferenced untested, so none may be null.
template <class F>
int32_t Sum(const IAchievementsModel& model, F count) {
  int32_t total = 0;
  for (const auto& achievement : model.Achievements()) total += count(*achievement);
  return total;
}

}  // namespace

int32_t AchievementsModelExtensions::GetClaimedGoalsCount(const IAchievementsModel& model) {
  return Sum(model, [](const AchievementModel& a) { return a.GetGoalsClaimedNum(); });
}

int32_t AchievementsModelExtensions::GetGoalsCount(const IAchievementsModel& model) {
  return Sum(model, [](const AchievementModel& a) { return a.GoalsTotal(); });
}

int32_t AchievementsModelExtensions::GetCompletedAchievementsCount(const IAchievementsModel& model) {
  // Adds 1 per achievement, not per goal.
  return Sum(model, [](const AchievementModel& a) { return a.Completed() ? 1 : 0; });
}

int32_t AchievementsModelExtensions::GetCompletedGoalsCount(const IAchievementsModel& model) {
  return Sum(model, [](const AchievementModel& a) { return a.GetGoalsCompletedNum(); });
}

int32_t AchievementsModelExtensions::GetValidAchievementsCount(const IAchievementsModel& model) {
  // AchievementsModel drops inactive entries while loading, so over its list this falls below the
  // size only if one has become inactive since.
  return Sum(model, [](const AchievementModel& a) { return a.IsActiveAchievement() ? 1 : 0; });
}
