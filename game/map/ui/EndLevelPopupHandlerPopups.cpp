/*
 * Stores the board and its configuration for every result, then calls ShowEndLevelPopup for
 * Success alone, so both are already set when that call is made.
 */
#include "game/board/BoardConfigData.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/map/EndLevelPopupHandler.hpp"

void EndLevelPopupHandler::ShowPopupStandard(BaseBoardController& board, const std::shared_ptr<BoardConfigData>& config,
                                             BoardResult result) {
  _boardController = &board;
  _boardConfig = config;
  if (result == BoardResult::Success) ShowEndLevelPopup();
}

void EndLevelPopupHandler::ShowEndLevelPopup() {}

void EndLevelPopupHandler::ShowGetAnimalPopup(std::function<void()>, BaseBoardController&) {}
