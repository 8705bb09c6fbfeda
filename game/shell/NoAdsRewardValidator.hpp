#pragma once
#include "game/shell/IRewardValidator.hpp"

// Ad removal is not granted twice: a reward holding it is refused to a player who has it.
class NoAdsRewardValidator : public IRewardValidator {
 public:
  bool IsValidReward(const ResourcePool& rewards, PlayerModel* player) override;
};
