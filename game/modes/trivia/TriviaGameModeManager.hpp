#pragma once
#include "game/board/ClassicGameModeManager.hpp"

// The rules of a trivia question; the classic ones until the trivia feature is built.
class TriviaGameModeManager : public ClassicGameModeManager {
 public:
  explicit TriviaGameModeManager(BoardModel& baseBoardController)
      : ClassicGameModeManager(baseBoardController) {}
};
