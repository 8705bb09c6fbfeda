#pragma once
#include "game/modes/GameModeManager.hpp"
#include "game/modes/GameModeView.hpp"

// The rules of the daily puzzle: bonus words are accepted but never collected, and the view is
// a plain one of its own.
class DailyPuzzleGameModeManager : public GameModeManager {
 public:
  explicit DailyPuzzleGameModeManager(BoardModel& baseBoardController) : _view(baseBoardController) {}

  GameModeView& View() override { return _view; }
  bool AcceptBonusWords() const override { return true; }
  bool CollectBonusWords() const override { return false; }
  bool HandleOffensiveWords() const override { return true; }
  // The offensive check belongs to the campaign family's boards: here an offensive word is like
  // any other word.
  WordRuleSet WordRules() const override {
    WordRuleSet rules = GameModeManager::WordRules();
    rules.OffensiveWords = false;
    return rules;
  }

 private:
  GameModeView _view;
};
