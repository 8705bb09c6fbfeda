/*
 * Keeps a record only if DoWithEvent, asked to check for ended events, runs the callback for its
 * identifier before it returns.
 */
#include "game/events/PlayerEventModel.hpp"

#include "game/events/EventsModel.hpp"
#include "game/model/GameModel.hpp"

bool PlayerEventModel::ShouldBeSaved(const GameModel* gameModel) const {
  if (!gameModel || !gameModel->EventsModel()) return true;
  bool unfinished = false;
  gameModel->EventsModel()->DoWithEvent(
      EventId, CheckIfEventEnded::TRUE,
      [&unfinished](const std::shared_ptr<EventModel>&) { unfinished = true; });
  return unfinished;
}
