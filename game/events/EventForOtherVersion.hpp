#pragma once
#include "game/events/EventModel.hpp"

// Stands in for an event whose minimum app version is above the running one; built from the
// row's common fields alone.
class EventForOtherVersion : public EventModel {
 public:
  using EventModel::EventModel;
  EventType Type() const override { return EventType::FOR_OTHER_VERSION; }
};
