#pragma once
#include "game/events/EventModel.hpp"

// An event of type LEVELS: its own levels on a map of its own.
class LevelEventModel : public EventModel {
 public:
  using EventModel::EventModel;
  EventType Type() const override { return EventType::LEVELS; }
};
