#pragma once
#include "game/modes/GameModeManager.hpp"
#include "game/modes/GameModeView.hpp"

// The rules of normal, bomb and squirrel levels: bonus words count and are collected, offensive
// words are handled, and the view is the plain one.
class ClassicGameModeManager : public GameModeManager {
 public:
  explicit ClassicGameModeManager(BoardModel& baseBoardController) : _view(baseBoardController) {}

  GameModeView& View() override { return _view; }
  bool AcceptBonusWords() const override { return true; }
  bool CollectBonusWords() const override { return true; }
  bool HandleOffensiveWords() const override { return true; }

 private:
  GameModeView _view;
};
