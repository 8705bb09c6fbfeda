#include "game/modes/giant/ui/GiantGameModeManager.hpp"

#include "game/board/ui/BaseBoardController.hpp"
#include "game/model/GiantMode.hpp"
#include "game/model/LevelModel.hpp"
#include "game/modes/giant/ui/GiantViewController.hpp"

GiantGameModeManager::GiantGameModeManager(::BaseBoardController& baseBoardController)
    : GameModeManager(baseBoardController.Model()) {
  if (const auto& level = baseBoardController.Model().Level())
    _giantMode = std::dynamic_pointer_cast<GiantMode>(level->GetSpecificMode());
  RegisterOnInitializedManager(&_initializedStage);
  _view = std::make_unique<GiantViewController>(*this, baseBoardController);
}

GiantGameModeManager::~GiantGameModeManager() = default;

GameModeView& GiantGameModeManager::View() {
  return *_view;
}

int32_t GiantGameModeManager::RowsToDisplayCount() const {
  return _giantMode ? _giantMode->MinRowsToShow : GameModeManager::RowsToDisplayCount();
}

int32_t GiantGameModeManager::ColumnsToDisplayCount() const {
  return _giantMode ? _giantMode->MinColumnsToShow : GameModeManager::ColumnsToDisplayCount();
}
