/*
 * Holds an entry's two rewards and lets RewardValidators choose between them for the given player.
 */
#include "game/store/SpinningWheelEntry.hpp"

#include "game/shell/RewardValidators.hpp"

SpinningWheelEntry::SpinningWheelEntry(ResourcePool baseReward, ResourcePool alternativeReward, double weight,
                                       double appearWeight, bool special)
    : _alternativeReward(std::move(alternativeReward)),
      _baseReward(std::move(baseReward)),
      _weight(weight),
      _appearWeight(appearWeight),
      _special(special) {}

const ResourcePool& SpinningWheelEntry::Reward(PlayerModel* player) const {
  // Both branches are members, so nothing is copied and the returned reference is valid only while
  // this entry lives.
  return RewardValidators::ValidateReward(_baseReward, player) ? _baseReward : _alternativeReward;
}
