/*
 * Fetches the player's ranking position before and after a new score is sent. Report starts the
 * first load, then queues and flushes the command, whose answer leads to LoadNewPosition.
 * Callbacks check the life guard before they touch the object and the report number before they
 * store anything, so late answers are dropped.
 */
#include "game/events/TournamentScoreReport.hpp"

#include <utility>

#include "framework/server-sync/ICommandQueue.hpp"
#include "game/events/UpdateTournamentPointsCommand.hpp"

TournamentScoreReport::TournamentScoreReport(
    std::shared_ptr<Lanternfold::ServerSync::ICommandQueue> commandQueue, LoaderFactory makeLoader)
    : _cmdQueue(std::move(commandQueue)), _makeLoader(std::move(makeLoader)) {}

TournamentScoreReport::~TournamentScoreReport() {
  if (_oldLoader) _oldLoader->Stop();
  if (_newLoader) _newLoader->Stop();
}

void TournamentScoreReport::Report(int64_t pointsGiven, int64_t newScore, const std::string& tournamentId) {
  if (_oldLoader) _oldLoader->Stop();
  if (_newLoader) _newLoader->Stop();
  _newLoader = nullptr;
  _lastPosition.reset();
  _newPosition.reset();
  _pointsGiven = pointsGiven;
  // Raised before any load starts; each callback keeps its own number and gives up once a newer
  // report has changed _reports.
  const uint64_t report = ++_reports;
  _oldLoader = _makeLoader ? _makeLoader() : nullptr;
  if (_oldLoader) {
    _oldLoader->Load([guard = _life.Guard(), this, report](const EventsRankingData& data) {
      if (!guard || report != _reports) return;
      _lastPosition = static_cast<float>(data.PlayerPosition);
    });
  }
  // Without a queue only the old position is loaded, and the new one stays empty.
  if (!_cmdQueue) return;
  // The answer is not examined: a failed command still asks for the new position.
  _cmdQueue->Add(std::make_shared<UpdateTournamentPointsCommand>(tournamentId, newScore),
                 [guard = _life.Guard(), this, report](const auto&, const auto&) {
                   if (!guard || report != _reports) return;
                   LoadNewPosition();
                 });
  _cmdQueue->Flush(nullptr);
}

// Called only from the command's answer after its check, so _reports is still that report's number
// here.
void TournamentScoreReport::LoadNewPosition() {
  if (_newLoader) _newLoader->Stop();
  _newLoader = _makeLoader ? _makeLoader() : nullptr;
  if (!_newLoader) return;
  const uint64_t report = _reports;
  _newLoader->Load([guard = _life.Guard(), this, report](const EventsRankingData& data) {
    if (!guard || report != _reports) return;
    _newPosition = static_cast<float>(data.PlayerPosition);
  });
}
