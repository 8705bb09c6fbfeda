/*
 * Looks up each word of the level among those found on the board and stops at the first one
 * missing. A board that has no level also counts as complete.
 */
#include "game/board/StandardLevelCompleteValidator.hpp"

#include "game/board/BoardModel.hpp"
#include "game/model/LevelModel.hpp"

LevelCompleteStatus StandardLevelCompleteValidator::CheckLevelCompleted() {
  if (const auto& level = _baseBoardController.Level())
    for (const auto& word : level->Words())
      if (!_baseBoardController.IsWordAlreadyFound(word.Word)) return LevelCompleteStatus::NOT_COMPLETE;
  return LevelCompleteStatus::COMPLETE;
}
