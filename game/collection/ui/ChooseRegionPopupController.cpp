#include "game/collection/ui/ChooseRegionPopupController.hpp"

#include <utility>

#include "game/board/ui/BaseBoardController.hpp"

void ChooseRegionPopupController::Init(std::function<void()> goOnNextLevel, std::string lastRegionId,
                                       ::BaseBoardController* board, bool fromHomeScreen) {
  _goOnNextLevel = std::move(goOnNextLevel);
  _lastRegionId = std::move(lastRegionId);
  _board = board;
  _fromHomeScreen = fromHomeScreen;
}
