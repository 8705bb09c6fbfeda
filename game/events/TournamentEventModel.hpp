#pragma once
#include "game/events/EventModel.hpp"

// An event of type TOURNAMENT.
class TournamentEventModel : public EventModel {
 public:
  TournamentEventModel(int64_t startTimestamp, int64_t endTimestamp)
      : EventModel(EventType::TOURNAMENT, startTimestamp, endTimestamp) {}
};
