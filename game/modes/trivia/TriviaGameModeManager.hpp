#pragma once
#include "game/modes/campaign/ClassicGameModeManager.hpp"

// The rules of a trivia question; the classic ones until the trivia feature is built.
class TriviaGameModeManager : public ClassicGameModeManager {
 public:
  explicit TriviaGameModeManager(BoardModel& baseBoardController)
      : ClassicGameModeManager(baseBoardController) {}
};
