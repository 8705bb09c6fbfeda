/*
 * Runs the rules of a giant level and answers how many rows and columns the layout shows, taking
 * the numbers from the level's giant data and falling back to the base mode's answer without it.
 */
#include "game/modes/giant/GiantGameModeManager.hpp"

#include "game/board/BoardModel.hpp"
#include "game/model/GiantMode.hpp"
#include "game/model/LevelModel.hpp"
#include "game/modes/GameModeView.hpp"

GiantGameModeManager::GiantGameModeManager(BoardModel& board, const ViewFactory& makeView) {
  if (const auto& level = board.Level())
    _giantMode = std::dynamic_pointer_cast<GiantMode>(level->GetSpecificMode());
  RegisterOnInitializedManager(board, &_initializedStage);
  // Made last, so the factory receives a mode whose giant data and start stage are already set.
  _view = makeView ? makeView(*this) : nullptr;
  if (!_view) _view = std::make_unique<GameModeView>(board);
}

GiantGameModeManager::~GiantGameModeManager() = default;

GameModeView& GiantGameModeManager::View() {
  return *_view;
}

int32_t GiantGameModeManager::RowsToDisplayCount(const BoardModel& board) const {
  return _giantMode ? _giantMode->MinRowsToShow : GameModeManager::RowsToDisplayCount(board);
}

int32_t GiantGameModeManager::ColumnsToDisplayCount(const BoardModel& board) const {
  return _giantMode ? _giantMode->MinColumnsToShow : GameModeManager::ColumnsToDisplayCount(board);
}
