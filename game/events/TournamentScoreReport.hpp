#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/base/Liveness.hpp"
#include "game/events/IEventsRankingLoader.hpp"

namespace Lanternfold::ServerSync {
class ICommandQueue;
}

// Reports a won level's points: the ranking before (the old position), the new total queued and
// sent at once, and the ranking again once the back end has answered (the new position). Each
// load has its own loader, so the answers may come in either order.
class TournamentScoreReport {
 public:
  using LoaderFactory = std::function<std::shared_ptr<IEventsRankingLoader>()>;

  TournamentScoreReport(std::shared_ptr<Lanternfold::ServerSync::ICommandQueue> commandQueue,
                        LoaderFactory makeLoader);
  ~TournamentScoreReport();
  TournamentScoreReport(const TournamentScoreReport&) = delete;
  TournamentScoreReport& operator=(const TournamentScoreReport&) = delete;

  // A new report forgets the positions of the last one and its answers still to come.
  void Report(int64_t pointsGiven, int64_t newScore, const std::string& tournamentId);

  int64_t PointsGiven() const { return _pointsGiven; }
  const std::optional<float>& LastPosition() const { return _lastPosition; }
  const std::optional<float>& NewPosition() const { return _newPosition; }
  const Liveness& Life() const { return _life; }

 private:
  void LoadNewPosition();

  std::shared_ptr<Lanternfold::ServerSync::ICommandQueue> _cmdQueue;
  LoaderFactory _makeLoader;
  std::shared_ptr<IEventsRankingLoader> _oldLoader;
  std::shared_ptr<IEventsRankingLoader> _newLoader;
  std::optional<float> _lastPosition;
  std::optional<float> _newPosition;
  int64_t _pointsGiven = 0;
  // Reports made so far: the command's answer of an earlier report loads nothing.
  uint64_t _reports = 0;
  Liveness _life;  // last: ends the callbacks' guards first
};
