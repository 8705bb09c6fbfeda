#pragma once
#include <memory>

#include "framework/game-event/IGameEvent.hpp"
#include "framework/game-event/IGameEventListener.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::GameEvent {

// A typed event bus: listeners hear the events of the exact run-time type they registered for.
class IGameEventDispatcher {
 public:
  virtual ~IGameEventDispatcher() = default;
  virtual void Raise(std::shared_ptr<IGameEvent> ev) = 0;
  virtual void Register(const Engyn::TypeInfo& type, std::shared_ptr<IGameEventListener> listener) = 0;
  virtual void Unregister(const Engyn::TypeInfo& type,
                          const std::shared_ptr<IGameEventListener>& listener) = 0;
  virtual void Unregister(const std::shared_ptr<IGameEventListener>& listener) = 0;
};

}  // namespace Lanternfold::GameEvent
