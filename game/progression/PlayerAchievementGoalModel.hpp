#pragma once
#include <cstdint>
#include <string>

// The saved state of one goal of an achievement: its flags and the amount its condition counted.
class PlayerAchievementGoalModel {
 public:
  PlayerAchievementGoalModel(std::string goalId, bool claimed, bool completed, int32_t amount)
      : Id(std::move(goalId)), Completed(completed), Claimed(claimed), Amount(amount) {}

  std::string Id;
  bool Completed;
  bool Claimed;
  int32_t Amount;
};
