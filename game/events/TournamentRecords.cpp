/*
 * Searches the player's event records for a tournament whose result is still to be settled. One
 * overload does the walk with a given session watcher, and the other looks the watcher up in
 * RootServices and passes it on. The answer comes in two parts, the returned flag and the record
 * handed out, and the flag has to be read first because a record is handed out even when nothing
 * waits.
 */
#include "game/events/TournamentRecords.hpp"

#include "framework/network/ISessionWatcher.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/events/EventsModel.hpp"
#include "game/events/PlayerEventTournamentModel.hpp"
#include "game/events/PlayerEventsModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"

bool TournamentRecords::MustHandleOldSave(const PlayerModel& playerModel, const GameModel& gameModel,
                                          std::shared_ptr<PlayerEventTournamentModel>& eventTournamentModel,
                                          const Lanternfold::Connectivity::ISessionWatcher* sessionWatcher) {
  // A null watcher counts as online, so then only ended tournaments can wait.
  const bool offline =
      sessionWatcher && sessionWatcher->Session() == Lanternfold::Connectivity::SessionMode::Offline;
  const int64_t now = Lanternfold::Utils::TimeUtils::Timestamp();
  std::shared_ptr<PlayerEventTournamentModel> remembered;
  bool old = false;
  if (PlayerEventsModel* records = playerModel.Section<PlayerEventsModel>()) {
    records->ForeachSavedPlayerModels([&](const std::shared_ptr<PlayerEventModel>& record) {
      auto tournament = std::dynamic_pointer_cast<PlayerEventTournamentModel>(record);
      if (!tournament) return ContinueIteration::True;
      // Remembered before it is judged, so the last tournament seen is handed out when none waits.
      remembered = tournament;
      old = !tournament->Rewarded && (tournament->EndTimestamp < now || offline);
      // Overrules the test above: the running event's record is never old, even offline, where the
      // end time is not needed.
      if (const auto& events = gameModel.EventsModel())
        events->DoWithRunningEvent(
            [&](const std::shared_ptr<EventModel>& running) {
              if (running && running->EventId == tournament->EventId) old = false;
            },
            nullptr);
      return old ? ContinueIteration::False : ContinueIteration::True;
    });
  }
  // Written on each call, so a record from an earlier call is replaced, by null when there is no
  // tournament record.
  eventTournamentModel = remembered;
  return old;
}

bool TournamentRecords::MustHandleOldSave(const PlayerModel& playerModel, const GameModel& gameModel,
                                          std::shared_ptr<PlayerEventTournamentModel>& eventTournamentModel) {
  // A static question asked by screens and buttons, which the container does not make.
  auto sessionWatcher = RootServices::TryResolve<Lanternfold::Connectivity::ISessionWatcher>();
  return MustHandleOldSave(playerModel, gameModel, eventTournamentModel, sessionWatcher.get());
}
