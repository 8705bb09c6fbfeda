/*
 * Reads an offer's shown count from the player's store history; a missing player, history or entry
 * counts as 0.
 */
#include "game/store/DisplayCountComparerRule.hpp"

#include "game/model/PlayerModel.hpp"
#include "game/store/Offer.hpp"
#include "game/store/StoreHistory.hpp"

int64_t DisplayCountComparerRule::GetValueToCompare(const Offer& offer) const {
  auto player = _playerData.lock();
  if (!player || !player->GetStoreHistory()) return 0;
  const ProductHistory* history = player->GetStoreHistory()->FindHistory(offer.ProductId());
  return history ? history->Shown : 0;
}
