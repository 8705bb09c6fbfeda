/*
 * Passes each level completion to the player model, if there is one.
 */
#include "game/modes/infinite/InfiniteContentEndLevelSaveHandler.hpp"

#include "game/model/PlayerModel.hpp"

void InfiniteContentEndLevelSaveHandler::OnLevelCompleted(const LevelModel&) {
  if (_playerModel) _playerModel->RandomLevelCompleted();
}
