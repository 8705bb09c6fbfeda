/*
 * Reads the highest level afresh on each call; a player that is gone counts as level 0.
 */
#include "game/store/LevelCompareRule.hpp"

#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"

int64_t LevelCompareRule::ValueToCompare() const {
  auto player = _playerData.lock();
  return player ? player->GetLanguagesProgressionData().MaxLevel() : 0;
}
