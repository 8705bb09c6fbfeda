#include "game/board-screens/ui/EndLevelPopupController.hpp"

#include "game/model/LevelModel.hpp"
#include "game/shell/ui/TopBarView.hpp"

void EndLevelPopupController::Init(std::shared_ptr<LevelModel> level, Engyn::Ref<::TopBarView> topBar,
                                   BaseBoardController* baseBoard, EventModeHandlers* eventModeHandlers) {
  _levelModel = std::move(level);
  _topBar = std::move(topBar);
  _baseBoard = baseBoard;
  _eventModeHandlers = eventModeHandlers;
  _initialized = true;
}
