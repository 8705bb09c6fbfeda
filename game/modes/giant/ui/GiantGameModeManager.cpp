/*
 * Builds the giant mode directly over a board controller, with a view that handles the scroll
 * panel, and takes the row and column counts from the level's giant data when there is any.
 */
#include "game/modes/giant/ui/GiantGameModeManager.hpp"

#include "game/board/ui/BaseBoardController.hpp"
#include "game/model/GiantMode.hpp"
#include "game/model/LevelModel.hpp"
#include "game/modes/giant/ui/GiantViewController.hpp"

GiantGameModeManager::GiantGameModeManager(::BaseBoardController& baseBoardController) {
  if (const auto& level = baseBoardController.Model().Level())
    _giantMode = std::dynamic_pointer_cast<GiantMode>(level->GetSpecificMode());
  RegisterOnInitializedManager(baseBoardController.Model(), &_initializedStage);
  // Made after the giant data is read and the stage registered, because the view receives this
  // mode while it is still being built.
  _view = std::make_unique<GiantViewController>(*this, baseBoardController);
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
