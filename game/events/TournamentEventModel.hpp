#pragma once
#include "game/events/EventModel.hpp"
#include "platform/engyn/core/Action.hpp"

// An event of type TOURNAMENT.
class TournamentEventModel : public EventModel {
 public:
  TournamentEventModel(int64_t startTimestamp, int64_t endTimestamp)
      : EventModel(EventType::TOURNAMENT, startTimestamp, endTimestamp) {}

  // Asks whoever runs the tournament's tutorial to start it.
  void TryTriggerTutorial() { OnTryTriggerTutorial.Raise(*this); }
  Engyn::Event<TournamentEventModel&> OnTryTriggerTutorial;
};
