#pragma once
#include "game/board/LevelCompleteStatus.hpp"

// One rule of level completion; the level is complete when every rule says so.
class ILevelCompleteValidator {
 public:
  virtual ~ILevelCompleteValidator() = default;
  virtual LevelCompleteStatus CheckLevelCompleted() = 0;
};
