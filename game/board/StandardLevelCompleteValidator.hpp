#pragma once
#include "game/board/ILevelCompleteValidator.hpp"

class BoardModel;

// Complete when every word of the level has been found (a level without words is complete).
class StandardLevelCompleteValidator : public ILevelCompleteValidator {
 public:
  explicit StandardLevelCompleteValidator(BoardModel& baseBoardController)
      : _baseBoardController(baseBoardController) {}
  LevelCompleteStatus CheckLevelCompleted() override;

 private:
  BoardModel& _baseBoardController;
};
