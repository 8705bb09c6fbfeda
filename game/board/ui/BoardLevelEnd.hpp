#pragma once
#include "game/board/BoardResult.hpp"
#include "platform/engyn/core/Action.hpp"

class BaseBoardController;

// The end of the board's level: won or failed once per level, the result told to its listeners,
// the won level saved, the board blocked while the victory or the failure plays. A part of the
// board controller, which owns it; the controller's FailLevel (which a board kind may refine)
// ends here.
class BoardLevelEnd {
 public:
  // The blocker over the board while its level ends (the duration is not used).
  static constexpr float kLevelEndBlockDuration = 3.f;
  static constexpr float kLevelEndBlockAlpha = 0.01f;

  explicit BoardLevelEnd(BaseBoardController& board) : _board(board) {}
  BoardLevelEnd(const BoardLevelEnd&) = delete;
  BoardLevelEnd& operator=(const BoardLevelEnd&) = delete;

  void LevelWin();
  void FailLevel();
  void OnFinishLevel();
  void BroadcastBoardResult(BoardResult result);
  void SaveLevelCompleted();
  // Blocks the board's input at once for the end of the level (not on trivia boards).
  void BlockBoardForLevelEnd();
  // A new level is in play.
  void Restart() { _levelResult = BoardResult::None; }
  // Won or failed, once per level; None while the level is in play.
  BoardResult LevelResult() const { return _levelResult; }

  // The level was won and its victory is under way; cleared at each level start.
  bool WinAnimationPlaying = false;

  Engyn::Event<>& OnLevelFailedBeforeAnimations() { return _onLevelFailedBeforeAnimations; }
  Engyn::Event<>& OnLevelSuccessBeforeAnimations() { return _onLevelSuccessBeforeAnimations; }

 private:
  // The level won or failed: the second result of a level is refused.
  bool LatchLevelResult(BoardResult result);

  BaseBoardController& _board;
  BoardResult _levelResult = BoardResult::None;
  Engyn::Event<> _onLevelFailedBeforeAnimations;
  Engyn::Event<> _onLevelSuccessBeforeAnimations;
};
