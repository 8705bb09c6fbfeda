#pragma once
#include <cstdint>
#include <optional>

#include "game/model/ResourcePool.hpp"

// The last counted step of the daily goal, for the popups; never saved. The pools exist only when
// the step completed the goal.
struct LastSaveDailyGoal {
  std::optional<ResourcePool> Rewards;
  std::optional<ResourcePool> BonusRewards;
  int32_t ProgressAmount = 0;
};
