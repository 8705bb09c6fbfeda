/*
 * Holds the shared list of reward rules and runs a reward through it. The list is built on first
 * use and kept until exit.
 */
#include "game/shell/RewardValidators.hpp"

#include "game/shell/IRewardValidator.hpp"
#include "game/shell/NoAdsRewardValidator.hpp"

const std::vector<std::shared_ptr<IRewardValidator>>& RewardValidators::All() {
  static const std::vector<std::shared_ptr<IRewardValidator>> validators = {
      std::make_shared<NoAdsRewardValidator>()};
  return validators;
}

bool RewardValidators::ValidateReward(const ResourcePool& rewards, PlayerModel* player) {
  bool valid = true;
  // The validator call stands left of &&, so it still runs after an earlier refusal; swapping the
  // operands would skip it.
  for (const auto& validator : All()) valid = validator->IsValidReward(rewards, player) && valid;
  return valid;
}
