/*
 * Looks for the offer's product id in the list that UnlockOfferAction adds to; without a player
 * the rule does not hold.
 */
#include "game/store/LockedRule.hpp"

#include <algorithm>

#include "game/model/PlayerModel.hpp"
#include "game/store/Offer.hpp"

bool LockedRule::Validate(const Offer& offer) const {
  auto player = _playerData.lock();
  if (!player) return false;
  const auto& unlocked = player->Store.LocallyUnlockedOffers();
  return std::find(unlocked.begin(), unlocked.end(), offer.ProductId()) != unlocked.end();
}
