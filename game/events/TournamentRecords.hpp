#pragma once
#include <memory>

class GameModel;
class PlayerEventTournamentModel;
class PlayerModel;
namespace Lanternfold::Connectivity {
class ISessionWatcher;
}

// The tournament records still to settle.
class TournamentRecords {
 public:
  // Whether a tournament record waits to be settled: not rewarded, not the running event's, and
  // ended (or, offline, any). `eventTournamentModel` is that record, else the last tournament record
  // walked, else none. The walk stops at the first waiting record.
  static bool MustHandleOldSave(const PlayerModel& playerModel, const GameModel& gameModel,
                                std::shared_ptr<PlayerEventTournamentModel>& eventTournamentModel,
                                const Lanternfold::Connectivity::ISessionWatcher* sessionWatcher);
  // The same with the session watcher of the services root.
  static bool MustHandleOldSave(const PlayerModel& playerModel, const GameModel& gameModel,
                                std::shared_ptr<PlayerEventTournamentModel>& eventTournamentModel);
};
