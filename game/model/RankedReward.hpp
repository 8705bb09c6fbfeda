#pragma once
#include <cstdint>

#include "game/model/ResourcePool.hpp"

// One band of a rank table: the reward for the positions from MinimumRank to MaximumRank.
struct RankedReward {
  int32_t MinimumRank = 0;
  // The smallest 32-bit integer while the band has no upper bound.
  int32_t MaximumRank = 0;
  ResourcePool Reward;

  // Bands order by their minimum ranks.
  int64_t CompareTo(const RankedReward& other) const {
    return static_cast<int64_t>(MinimumRank) - static_cast<int64_t>(other.MinimumRank);
  }
};
