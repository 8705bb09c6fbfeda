#pragma once
#include <memory>
#include <vector>

class IRewardValidator;
class PlayerModel;
class ResourcePool;

// The rules every reward passes before it is offered to the player.
class RewardValidators {
 public:
  // The validators, in order.
  static const std::vector<std::shared_ptr<IRewardValidator>>& All();
  // Every validator is asked; true only when all of them accept the reward.
  static bool ValidateReward(const ResourcePool& rewards, PlayerModel* player);
};
