#pragma once
#include <string>

#include "game/model/IBoardDataTracker.hpp"
#include "game/model/QPEconomy.hpp"

class ResourcePool;

// The fixed rewards of the economy.
class IEconomyManager : public IBoardDataTracker {
 public:
  // True with the reward's pool, or false (reward untouched).
  [[nodiscard]] virtual bool TryGetReward(QPEconomy::RewardType rewardType, ResourcePool& reward) = 0;
  // Credits the reward; false when there is none.
  virtual bool ApplyReward(QPEconomy::RewardType rewardType) = 0;
  // "+" and the reward's gold ("+50"); empty without a reward.
  virtual std::string GetGoldRewardAmount(QPEconomy::RewardType rewardType) = 0;
};
