#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/events/Segment.hpp"
#include "game/model/ResourcePool.hpp"

// A ranked event's reward table: what each range of final positions earns and the pictures that
// show it. Entry i of the visuals and of the rewards belongs to segment i; the empty table earns
// nothing.
class EventRewardsModel {
 public:
  EventRewardsModel() = default;
  EventRewardsModel(std::string configId, std::vector<Segment> rewardSegments,
                    std::vector<std::vector<std::string>> rewardVisuals,
                    std::vector<std::vector<ResourcePool>> rewards);

  // True with the visuals and packs of the first segment holding `value`, when `points` > 0;
  // false with both emptied otherwise. A segment without visuals or packs of its own (the
  // configured lists shorter than the segments) gives them empty.
  bool HasReward(int32_t value, std::vector<std::string>& rewardVisuals, std::vector<ResourcePool>& rewards,
                 int64_t points) const;

  std::string ConfigId;
  std::vector<Segment> RewardSegments;
  std::vector<std::vector<std::string>> RewardVisuals;
  std::vector<std::vector<ResourcePool>> Rewards;
};
