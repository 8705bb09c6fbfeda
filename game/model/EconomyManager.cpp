/*
 * Resolves a reward kind to its resource pool, from the kept list first and from the configuration
 * otherwise. Granting a reward and showing its gold both go through that lookup, so they agree on
 * the amounts.
 */
#include "game/model/EconomyManager.hpp"

#include <charconv>

#include "game/model/ConfigModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"

bool EconomyManager::TryGetReward(QPEconomy::RewardType rewardType, ResourcePool& reward) {
  for (const auto& [type, pool] : _rewards) {
    if (type == rewardType) {
      reward = pool;
      return true;
    }
  }
  std::string key = QPEconomy::GetConfigKeyForReward(rewardType);
  if (key.empty() || !_configModel) return false;
  auto value = _configModel->GetEconomy(key);
  if (!value) return false;
  // The parsed pool is stored first and then copied out, so a caller changing its copy doesn't
  // alter the kept one.
  reward = _rewards.emplace_back(rewardType, _rewardParser.Parse(value)).second;
  return true;
}

bool EconomyManager::ApplyReward(QPEconomy::RewardType rewardType) {
  ResourcePool reward;
  if (!_playerModel || !TryGetReward(rewardType, reward)) return false;
  // The locked tracker lives until this whole call ends, so the raw pointer stays valid
  // throughout; it is null when the tracker is gone.
  QPResourcesUtils::GiveRewardOrPayCost(*_playerModel, reward, true,
                                        EconomyTracking::FromRoot(_boardTrackingInfoHelper.lock().get()),
                                        QPEconomy::GetTrackCategoryForReward(rewardType), "", "", false);
  return true;
}

std::string EconomyManager::GetGoldRewardAmount(QPEconomy::RewardType rewardType) {
  ResourcePool reward;
  if (!TryGetReward(rewardType, reward)) return {};
  // Has room for any 64-bit integer, at most 20 characters; to_chars writes no terminator, so the
  // text is cut at r.ptr.
  char buffer[24];
  auto r = std::to_chars(buffer, buffer + sizeof buffer, reward.Get(QPResourcesUtils::ResourceType::GOLD));
  return "+" + std::string(buffer, r.ptr);
}
