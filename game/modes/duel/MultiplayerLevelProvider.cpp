/*
 * Reads the next level from the player's duel model, or gives 0 without one.
 */
#include "game/modes/duel/MultiplayerLevelProvider.hpp"

#include "game/multiplayer/PlayerMultiplayerModel.hpp"

int32_t MultiplayerLevelProvider::NextLevel() const {
  return _player ? _player->LevelId() : 0;
}
