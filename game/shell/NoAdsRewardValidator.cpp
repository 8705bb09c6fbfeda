/*
 * Refuses a reward containing ad removal when the player already has it.
 */
#include "game/shell/NoAdsRewardValidator.hpp"

#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcePool.hpp"

bool NoAdsRewardValidator::IsValidReward(const ResourcePool& rewards, PlayerModel* player) {
  using Type = QPResourcesUtils::ResourceType;
  // A player without it may receive anything, so the scan is skipped.
  if (QPResourcesUtils::GetResource(player, Type::NO_ADS) <= 0) return true;
  for (const auto& [name, amount] : rewards) {
    // The amount is not looked at: an entry of zero also refuses the reward.
    if (QPResourcesUtils::ResourceNameToType(name) == Type::NO_ADS) return false;
  }
  return true;
}
