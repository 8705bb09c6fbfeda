#pragma once

namespace Lanternfold::GameEvent {

// The mark of an event object raised through the dispatcher.
class IGameEvent {
 public:
  virtual ~IGameEvent() = default;
};

}  // namespace Lanternfold::GameEvent
