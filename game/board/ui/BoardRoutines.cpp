#include "game/board/ui/BoardRoutines.hpp"

#include <algorithm>
#include <utility>

#include "framework/utils/ICoroutineRunner.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/model/SavedLevelModel.hpp"

void BoardRoutines::KeepBoardRoutine(Engyn::Routine routine, std::shared_ptr<bool> ended) {
  if (!routine) return;
  std::erase_if(_boardRoutines, [](const BoardRoutine& r) { return !r.Ended || *r.Ended; });
  _boardRoutines.push_back({std::move(routine), std::move(ended)});
}

void BoardRoutines::StopBoardRoutines() {
  const auto routines = std::exchange(_boardRoutines, {});
  if (const auto& runner = _board.Given().Runner)
    for (const auto& r : routines)
      if (r.Ended && !*r.Ended) runner->StopCoroutine(r.Routine);
  // The stopped reveals never reach their end: none runs any more.
  _board.Reveal.OnRoutinesStopped();
}

size_t BoardRoutines::RunningBoardRoutines() const {
  return static_cast<size_t>(std::count_if(_boardRoutines.begin(), _boardRoutines.end(),
                                           [](const BoardRoutine& r) { return r.Ended && !*r.Ended; }));
}

Engyn::Routine BoardRoutines::UpdateTimePlayed() {
  return WhileAlive(_board.Life().Guard(), CountTimePlayed(&_board));
}

Engyn::Routine BoardRoutines::CountTimePlayed(BaseBoardController* board) {
  const Engyn::WaitForSeconds second{1.f};
  while (true) {
    co_yield second;
    const int64_t played = ++board->Routines.TimePlayed;
    if (const auto saved = board->SavedLevelData()) saved->TimePlayed = played;
  }
}

void BoardRoutines::StartTimePlayed(int64_t seconds) {
  TimePlayed = seconds;
  StopTimePlayed();
  if (const auto& runner = _board.Given().Runner)
    _timePlayedRoutine = runner->StartCoroutine(UpdateTimePlayed());
}

void BoardRoutines::StopTimePlayed() {
  const auto& runner = _board.Given().Runner;
  if (_timePlayedRoutine && runner) runner->StopCoroutine(_timePlayedRoutine);
  _timePlayedRoutine = nullptr;
}
