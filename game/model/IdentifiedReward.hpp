#pragma once
#include <cstdint>

#include "game/model/ResourcePool.hpp"

// One numbered entry of a reward stack.
struct IdentifiedReward {
  int32_t Id = 0;
  ResourcePool Reward;
};
