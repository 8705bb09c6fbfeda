#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "framework/game-event/IGameEventDispatcherExtensions.hpp"

namespace Lanternfold::GameEvent {

// The listeners one owner registered, unregistered together.
class GameEventListenerList {
 public:
  explicit GameEventListenerList(std::shared_ptr<IGameEventDispatcher> dispatcher)
      : _dispatcher(std::move(dispatcher)) {}

  template <class T>
  void Register(std::function<void(T&)> callback) {
    _listeners.push_back(IGameEventDispatcherExtensions::Register<T>(*_dispatcher, std::move(callback)));
  }
  // The kept list stays as it is.
  void Unregister() {
    for (const auto& listener : _listeners) _dispatcher->Unregister(listener);
  }

 private:
  std::shared_ptr<IGameEventDispatcher> _dispatcher;
  std::vector<std::shared_ptr<IGameEventListener>> _listeners;
};

}  // namespace Lanternfold::GameEvent
