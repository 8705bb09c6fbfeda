#pragma once
#include <memory>

class GameModeScreen;
class EventsModel;
class PlayerModel;

// Which bundle the map, and the levels pushed from it, play with: the tournament's while a
// tournament is current or next, else the campaign's (a level event running gives the campaign's
// too). Made at every level launch.
class StandardMapViewEventHandleFactory {
 public:
  // With the events and the player of the services root's game model.
  static std::shared_ptr<GameModeScreen> CreateEventHandler(bool isInfiniteContent);
  // With no events model no event is asked.
  static std::shared_ptr<GameModeScreen> CreateEventHandler(const EventsModel* eventsModel,
                                                            const std::shared_ptr<PlayerModel>& playerModel,
                                                            bool isInfiniteContent);
};
