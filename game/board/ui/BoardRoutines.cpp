/*
 * Runs the board's coroutines on the app's runner and keeps a handle to each with a test for its
 * end, so that those still running can be stopped together. A body started here is wrapped so that
 * its end is noticed without its help; one started elsewhere reports through a shared flag. The
 * count of the time played has a handle of its own and is not among the kept routines, so stopping
 * those leaves it running.
 */
#include "game/board/ui/BoardRoutines.hpp"

#include <algorithm>
#include <utility>

#include "framework/utils/ICoroutineRunner.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/model/SavedLevelModel.hpp"

// Steps a body as the runner asks, and remembers when it ran out (or threw).
class BoardRoutines::EndAware final : public Engyn::IEnumerator {
 public:
  explicit EndAware(Engyn::Routine body) : _body(std::move(body)) {}
  // Once the body has ended it is not stepped again, and further calls answer false.
  bool MoveNext() override {
    if (_ended) return false;
    try {
      _ended = !_body.MoveNext();
    } catch (...) {
      // A throwing body counts as ended before the exception goes on to the runner; otherwise it
      // would be reckoned as running for good.
      _ended = true;
      throw;
    }
    return !_ended;
  }
  const Engyn::YieldValue& Current() const override { return _body.Current(); }
  bool Ended() const { return _ended; }

 private:
  Engyn::Routine _body;
  bool _ended = false;
};

// Ended routines are dropped only when a new one is added, so the list may hold finished entries
// in between; its readers test Ended for that reason.
void BoardRoutines::Keep(BoardRoutine routine) {
  std::erase_if(_boardRoutines, [](const BoardRoutine& r) { return r.Ended(); });
  _boardRoutines.push_back(std::move(routine));
}

// A null flag counts as already ended: such a routine is neither counted as running nor stopped by
// StopBoardRoutines.
void BoardRoutines::KeepBoardRoutine(Engyn::Routine routine, std::shared_ptr<bool> ended) {
  if (!routine) return;
  Keep({std::move(routine), [ended = std::move(ended)] { return !ended || *ended; }});
}

Engyn::Routine BoardRoutines::StartBoardRoutine(Engyn::Routine body) {
  const auto& runner = _board.Given().Runner;
  if (!runner || !body) return {};
  // Shared between the runner's routine and the end test, so the test stays valid whichever of
  // them is released first.
  auto steps = std::make_shared<EndAware>(std::move(body));
  Engyn::Routine routine = runner->StartCoroutine(Engyn::Routine(steps));
  if (routine) Keep({routine, [steps] { return steps->Ended(); }});
  return routine;
}

void BoardRoutines::StopBoardRoutines() {
  // The list is emptied before anything is stopped, so a routine kept while the loop runs goes
  // into the fresh list and cannot upset the iteration.
  const auto routines = std::exchange(_boardRoutines, {});
  if (const auto& runner = _board.Given().Runner)
    for (const auto& r : routines)
      if (!r.Ended()) runner->StopCoroutine(r.Routine);
  // The stopped reveals never reach their end: none runs any more.
  _board.Reveal.OnRoutinesStopped();
}

size_t BoardRoutines::RunningBoardRoutines() const {
  return static_cast<size_t>(std::count_if(_boardRoutines.begin(), _boardRoutines.end(),
                                           [](const BoardRoutine& r) { return !r.Ended(); }));
}

Engyn::Routine BoardRoutines::UpdateTimePlayed() {
  return WhileAlive(_board.Life().Guard(), CountTimePlayed(&_board));
}

// Waits before it counts: started from 40, it shows 41 after the first full second, and a second
// cut short is not counted. The save is looked up at each tick, so one that appears or goes away
// midway is respected.
Engyn::Routine BoardRoutines::CountTimePlayed(BaseBoardController* board) {
  const Engyn::WaitForSeconds second{1.f};
  while (true) {
    co_yield second;
    const int64_t played = ++board->Routines.TimePlayed;
    if (const auto saved = board->SavedLevelData()) saved->TimePlayed = played;
  }
}

// The old count is stopped before the new one starts; two at once would add 2 each second.
void BoardRoutines::StartTimePlayed(int64_t seconds) {
  TimePlayed = seconds;
  StopTimePlayed();
  if (const auto& runner = _board.Given().Runner)
    _timePlayedRoutine = runner->StartCoroutine(UpdateTimePlayed());
}

// May be called repeatedly, as both ends of a level do: the handle is cleared, so a second call
// stops nothing. TimePlayed keeps its value.
void BoardRoutines::StopTimePlayed() {
  const auto& runner = _board.Given().Runner;
  if (_timePlayedRoutine && runner) runner->StopCoroutine(_timePlayedRoutine);
  _timePlayedRoutine = nullptr;
}
