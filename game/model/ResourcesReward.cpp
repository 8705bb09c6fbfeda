/*
 * Pays the reward into the player's store; the null result means no error.
 */
#include "game/model/ResourcesReward.hpp"

#include "game/model/PlayerModel.hpp"

ModelErrorPtr ResourcesReward::Obtain(PlayerModel& playerModel, const std::string& packId) {
  playerModel.Store.OnPurchaseComplete(Resources(), packId);
  return nullptr;
}
