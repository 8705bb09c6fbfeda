/*
 * Offers typed shortcuts over the dispatcher interface, with the event class given as a template
 * argument in place of a type object. A callback is wrapped in a GameEventListener first, while a
 * ready listener is passed straight on.
 */
#pragma once
#include <functional>
#include <memory>

#include "framework/game-event/GameEventListener.hpp"
#include "framework/game-event/IGameEventDispatcher.hpp"

namespace Lanternfold::GameEvent {

class IGameEventDispatcherExtensions {
 public:
  // Registers `callback` for T; the listener returned is the handle to unregister with.
  template <class T>
  static std::shared_ptr<IGameEventListener> Register(IGameEventDispatcher& dispatcher,
                                                      std::function<void(T&)> callback) {
    auto listener = std::make_shared<GameEventListener<T>>(std::move(callback));
    // Passes a copy of the pointer, so with GameEventDispatcher the registration lasts even if the
    // caller drops the returned handle.
    dispatcher.Register(Engyn::TypeOf<T>(), listener);
    return listener;
  }
  template <class T>
  static void Register(IGameEventDispatcher& dispatcher, std::shared_ptr<IGameEventListener> listener) {
    dispatcher.Register(Engyn::TypeOf<T>(), std::move(listener));
  }
  template <class T>
  static void Unregister(IGameEventDispatcher& dispatcher,
                         const std::shared_ptr<IGameEventListener>& listener) {
    dispatcher.Unregister(Engyn::TypeOf<T>(), listener);
  }
};

}  // namespace Lanternfold::GameEvent
