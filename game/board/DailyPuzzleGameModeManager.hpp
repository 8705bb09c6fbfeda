#pragma once
#include "game/board/ClassicGameModeManager.hpp"

// The rules of the daily puzzle; the classic ones until the daily board is built.
class DailyPuzzleGameModeManager : public ClassicGameModeManager {
 public:
  explicit DailyPuzzleGameModeManager(BoardModel& baseBoardController)
      : ClassicGameModeManager(baseBoardController) {}
  // The daily board treats an offensive word like any other word.
  WordRuleSet WordRules() const override {
    WordRuleSet rules = ClassicGameModeManager::WordRules();
    rules.OffensiveWords = false;
    return rules;
  }
};
