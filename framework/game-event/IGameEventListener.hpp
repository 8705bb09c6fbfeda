/*
 * Declares the one callback through which an event's data reaches a listener.
 */
#pragma once
#include "framework/game-event/GameEventData.hpp"

namespace Lanternfold::GameEvent {

class IGameEventListener {
 public:
  virtual ~IGameEventListener() = default;
  virtual void OnEvent(const GameEventData& data) = 0;
};

}  // namespace Lanternfold::GameEvent
