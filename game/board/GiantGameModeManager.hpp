#pragma once
#include "game/board/ClassicGameModeManager.hpp"

// The rules of giant levels; the classic ones until the giant board is built.
class GiantGameModeManager : public ClassicGameModeManager {
 public:
  explicit GiantGameModeManager(BoardModel& baseBoardController)
      : ClassicGameModeManager(baseBoardController) {}
};
