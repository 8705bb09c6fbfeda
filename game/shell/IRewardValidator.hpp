#pragma once

class PlayerModel;
class ResourcePool;

// A rule a reward must pass before it is offered to the player.
class IRewardValidator {
 public:
  virtual ~IRewardValidator() = default;
  virtual bool IsValidReward(const ResourcePool& rewards, PlayerModel* player) = 0;
};
