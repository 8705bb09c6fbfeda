/*
 * Brings the board's level to its end, won or failed, and accepts one result until Restart clears
 * the latch. Both paths stop the count of the time played, tell the result listeners and raise
 * their event before the closing animation is asked for; a win also saves the completed level
 * before that. The rest of the board is reached through its controller, and an absent screen,
 * tracker or animation manager costs only the step that needs it.
 */
#include "game/board/ui/BoardLevelEnd.hpp"

#include <string>

#include "framework/base/Log.hpp"
#include "game/board/IBoardResultListener.hpp"
#include "game/board/WordValidatorTracker.hpp"
#include "game/board/ui/BaseBoardAnimationManager.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/model/LevelModel.hpp"
#include "game/modes/GameModeDefinition.hpp"
#include "game/modes/GameModeManager.hpp"
#include "game/modes/IEndLevelSaveHandler.hpp"

bool BoardLevelEnd::LatchLevelResult(BoardResult result) {
  if (_levelResult != BoardResult::None) {
    Lanternfold::Base::Log::w(std::string("The level already ended: ") +
                              (result == BoardResult::Failure ? "failure" : "success") + " ignored");
    return false;
  }
  _levelResult = result;
  return true;
}

// Clearing the effects and stopping the time count happen even for a win that the latch then
// refuses, whereas FailLevel does nothing at all unless its result is accepted. A second win
// during the victory leaves at the flag, so it logs no refusal.
void BoardLevelEnd::LevelWin() {
  OnFinishLevel();
  _board.Routines.StopTimePlayed();
  if (WinAnimationPlaying) return;
  // A failed level is not won afterwards (a reveal landing after a bomb went off).
  if (!LatchLevelResult(BoardResult::Success)) return;
  WinAnimationPlaying = true;
  BroadcastBoardResult(BoardResult::Success);
  _onLevelSuccessBeforeAnimations.Raise();
  SaveLevelCompleted();
  // The callback holds a guard instead of the board itself: run after the board is gone, it finds
  // the guard empty and plays nothing.
  Guarded<BaseBoardController> board(_board);
  auto victory = [board] {
    if (!board) return;
    if (const auto& animations = board->BaseBoardAnimationManager()) animations->DoEndLevelSuccess();
  };
  if (const auto& mode = _board.Model().GameModeManager())
    mode->LaunchEndLevelSuccess(victory);
  else
    victory();
}

void BoardLevelEnd::FailLevel() {
  // Once per level: two bombs on one word, or the timer running out during the win.
  if (!LatchLevelResult(BoardResult::Failure)) return;
  OnFinishLevel();
  _board.Routines.StopTimePlayed();
  BroadcastBoardResult(BoardResult::Failure);
  _onLevelFailedBeforeAnimations.Raise();
  // The board screen's part of a failure (the saved level goes).
  if (auto screen = _board.BoardScreen().Lock()) screen->Exits.FailLevel();
  if (const auto& animations = _board.BaseBoardAnimationManager()) animations->DoEndLevelFailure();
}

void BoardLevelEnd::OnFinishLevel() {
  _board.Reveal.ClearFxContainer();
  if (_board.Model().ModeTraits().BlocksBoardAtLevelEnd) BlockBoardForLevelEnd();
}

void BoardLevelEnd::BroadcastBoardResult(BoardResult result) {
  const auto& tracker = _board.Reveal.WordValidatorTracker();
  // Listeners take the tracker by reference, so without one none of them is told the result.
  if (!tracker) return;
  for (const auto& listener : _board.Given().ResultListeners)
    if (listener) listener->OnBoardResult(_board.Model(), result, *tracker);
}

void BoardLevelEnd::SaveLevelCompleted() {
  if (::GameModeDefinition* handlers = _board.Model().GameModeDefinition();
      handlers && _board.Model().Level())
    handlers->EndLevelSaveHandler().OnLevelCompleted(*_board.Model().Level());
}

void BoardLevelEnd::BlockBoardForLevelEnd() {
  if (auto screen = _board.BoardScreen().Lock())
    screen->Blocker.BlockBoard(kLevelEndBlockDuration, kLevelEndBlockAlpha);
}
