/*
 * Looks a final position up in a ranked event's reward table by scanning the segments in order,
 * the index found linking the segment to its visuals and packs.
 */
#include "game/events/EventRewardsModel.hpp"

EventRewardsModel::EventRewardsModel(std::string configId, std::vector<Segment> rewardSegments,
                                     std::vector<std::vector<std::string>> rewardVisuals,
                                     std::vector<std::vector<ResourcePool>> rewards)
    : ConfigId(std::move(configId)),
      RewardSegments(std::move(rewardSegments)),
      RewardVisuals(std::move(rewardVisuals)),
      Rewards(std::move(rewards)) {}

bool EventRewardsModel::HasReward(int32_t value, std::vector<std::string>& rewardVisuals,
                                  std::vector<ResourcePool>& rewards, int64_t points) const {
  // Cleared before the points check, so a caller reusing its vectors never sees an earlier result.
  rewardVisuals.clear();
  rewards.clear();
  if (points <= 0) return false;
  for (size_t i = 0; i < RewardSegments.size(); ++i) {
    if (!RewardSegments[i].Contains(value)) continue;
    // Each list is bounded separately: a match at index 2 with two visuals entries and three
    // rewards entries gives packs but no pictures.
    if (i < RewardVisuals.size()) rewardVisuals = RewardVisuals[i];
    if (i < Rewards.size()) rewards = Rewards[i];
    return true;
  }
  return false;
}
