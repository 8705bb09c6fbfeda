#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engyn/scene/Routine.hpp"

class BaseBoardController;

// The board's routines on the app's runner: those it keeps (a reveal, a hint), which Close and
// Reset stop, and the count of the time played. A part of the board controller, which owns it.
class BoardRoutines {
 public:
  explicit BoardRoutines(BaseBoardController& board) : _board(board) {}
  BoardRoutines(const BoardRoutines&) = delete;
  BoardRoutines& operator=(const BoardRoutines&) = delete;

  // A routine of the board: its body sets `ended` when it has run to its end.
  void KeepBoardRoutine(Engyn::Routine routine, std::shared_ptr<bool> ended);
  // Starts `body` on the board's runner and keeps it, knowing its end by itself; none without
  // a runner.
  Engyn::Routine StartBoardRoutine(Engyn::Routine body);
  void StopBoardRoutines();
  // The kept routines not yet ended.
  size_t RunningBoardRoutines() const;

  // Counts TimePlayed (and the save's) up by one each second until stopped.
  Engyn::Routine UpdateTimePlayed();
  // From `seconds`, on the board's runner, in place of a count running.
  void StartTimePlayed(int64_t seconds);
  void StopTimePlayed();
  // Whole seconds played on this level.
  int64_t TimePlayed = 0;

 private:
  struct BoardRoutine {
    Engyn::Routine Routine;
    std::function<bool()> Ended;
  };
  class EndAware;
  void Keep(BoardRoutine routine);
  static Engyn::Routine CountTimePlayed(BaseBoardController* board);

  BaseBoardController& _board;
  std::vector<BoardRoutine> _boardRoutines;
  Engyn::Routine _timePlayedRoutine;
};
