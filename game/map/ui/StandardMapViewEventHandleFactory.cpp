/*
 * Picks the game mode bundle for the map and its levels. The short overload finds the game model
 * through the root services and passes its events and player to the full one, which asks the
 * events model and falls back to the campaign's handlers.
 */
#include "game/map/ui/StandardMapViewEventHandleFactory.hpp"

#include "game/events/EventsModel.hpp"
#include "game/events/TournamentEventModel.hpp"
#include "game/events/ui/TournamentEventHandler.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/RootServices.hpp"
#include "game/modes/campaign/ui/NoEventModeHandlers.hpp"

std::shared_ptr<GameModeScreen> StandardMapViewEventHandleFactory::CreateEventHandler(
    bool isInfiniteContent) {
  // Looked up: a static factory for the launches that hold no game model (the title's).
  auto game = RootServices::TryResolve<GameModel>();
  // Without a game model both arguments are null, and the result is the campaign bundle with a
  // null player.
  return CreateEventHandler(game ? game->EventsModel().get() : nullptr, game ? game->Player() : nullptr,
                            isInfiniteContent);
}

std::shared_ptr<GameModeScreen> StandardMapViewEventHandleFactory::CreateEventHandler(
    const EventsModel* eventsModel, const std::shared_ptr<PlayerModel>& playerModel, bool isInfiniteContent) {
  std::shared_ptr<GameModeScreen> handlers;
  auto fromEvent = [&](const std::shared_ptr<EventModel>& event) {
    if (!event || event->Type() != EventModel::EventType::TOURNAMENT) return;
    handlers = std::make_shared<TournamentEventHandler>(
        playerModel, std::dynamic_pointer_cast<TournamentEventModel>(event), isInfiniteContent);
  };
  // One callback serves two event states. The result is read on the next line, so the callbacks
  // have to run inside this call.
  if (eventsModel) eventsModel->DoOnCurrentEventState(fromEvent, fromEvent, nullptr);
  if (!handlers) handlers = std::make_shared<NoEventModeHandlers>(playerModel, isInfiniteContent);
  return handlers;
}
