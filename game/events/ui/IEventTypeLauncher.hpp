#pragma once
#include <memory>

#include "game/events/EventModel.hpp"

// Opens the running event of one kind.
class IEventTypeLauncher {
 public:
  virtual ~IEventTypeLauncher() = default;
  virtual EventModel::EventType Type() const = 0;
  virtual void LaunchEvent(const std::shared_ptr<EventModel>& eventModel) = 0;
};
