/*
 * Answers both lookups by scanning a small constant table for the reward kind.
 */
#include "game/model/QPEconomy.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace {

using RewardType = QPEconomy::RewardType;

// The count is part of the type, so adding a row means raising it.
constexpr std::array<std::pair<RewardType, std::string_view>, 3> _parseKeys = {{
    {RewardType::FacebookConnectReward, "facebook_connect_reward"},
    {RewardType::InviteFriendReward, "invite_friend_reward"},
    {RewardType::VideoAdReward, "videoads_pull_reward"},
}};

// The invite reward is credited without a category.
constexpr std::array<std::pair<RewardType, std::string_view>, 2> _trackCategories = {{
    {RewardType::FacebookConnectReward, "facebook_login"},
    {RewardType::VideoAdReward, "rewarded_video_ad"},
}};

// The first matching row wins. InviteFriendReward finds its key in _parseKeys, but passes both
// rows of _trackCategories and falls through to the empty string.
template <size_t N>
std::string Lookup(const std::array<std::pair<RewardType, std::string_view>, N>& table, RewardType type) {
  for (const auto& [kind, text] : table)
    if (kind == type) return std::string(text);
  return {};
}

}  // namespace

std::string QPEconomy::GetConfigKeyForReward(RewardType rewardType) {
  return Lookup(_parseKeys, rewardType);
}

std::string QPEconomy::GetTrackCategoryForReward(RewardType rewardType) {
  return Lookup(_trackCategories, rewardType);
}
