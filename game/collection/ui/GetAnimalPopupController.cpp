#include "game/collection/ui/GetAnimalPopupController.hpp"

#include "game/board/ui/BaseBoardController.hpp"

void GetAnimalPopupController::Init(std::function<void()> goOnNextLevel, ::BaseBoardController* board) {
  _goOnNextLevel = std::move(goOnNextLevel);
  _board = board;
}

void GetAnimalPopupController::OnDisappeared() {
  UIViewController::OnDisappeared();
  // Once: the action loads a level or leaves the board.
  if (auto goOn = std::exchange(_goOnNextLevel, nullptr)) goOn();
}
