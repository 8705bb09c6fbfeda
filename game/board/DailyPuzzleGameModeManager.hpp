#pragma once
#include "game/board/ClassicGameModeManager.hpp"

// The rules of the daily puzzle; the classic ones until the daily board is built.
class DailyPuzzleGameModeManager : public ClassicGameModeManager {
 public:
  explicit DailyPuzzleGameModeManager(BoardModel& baseBoardController)
      : ClassicGameModeManager(baseBoardController) {}
};
