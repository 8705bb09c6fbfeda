#pragma once
#include <cstdint>
#include <string>

// The fixed rewards of the economy: their configuration keys in the "economy" tab and their
// tracking categories.
class QPEconomy {
 public:
  enum class RewardType : int32_t { FacebookConnectReward = 0, InviteFriendReward = 1, VideoAdReward = 2 };

  // Empty for a kind without an entry.
  static std::string GetConfigKeyForReward(RewardType rewardType);
  static std::string GetTrackCategoryForReward(RewardType rewardType);
};
