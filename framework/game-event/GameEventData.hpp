#pragma once
#include <memory>
#include <string>

#include "framework/base/Log.hpp"
#include "framework/game-event/IGameEvent.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::GameEvent {

// A raised event with its run-time type, as listeners receive it.
class GameEventData {
 public:
  GameEventData() = default;
  explicit GameEventData(std::shared_ptr<IGameEvent> ev) { SetEvent(std::move(ev)); }

  // None for no event.
  const Engyn::TypeInfo* Type() const { return _eventType; }
  const std::shared_ptr<IGameEvent>& Event() const { return _event; }
  void SetEvent(std::shared_ptr<IGameEvent> ev) {
    _eventType = ev ? &Engyn::TypeOf(typeid(*ev)) : nullptr;
    _event = std::move(ev);
  }

  // The event as a T; none (and an error logged) when it is not one.
  template <class T>
  std::shared_ptr<T> GetEvent() const {
    if (auto typed = std::dynamic_pointer_cast<T>(_event)) return typed;
    Base::Log::e([&] {
      return "Invalid GameEventData handling. Event " + (_eventType ? _eventType->Name() : std::string()) +
             " can not be converted to " + Engyn::TypeOf<T>().Name();
    });
    return nullptr;
  }

 private:
  const Engyn::TypeInfo* _eventType = nullptr;
  std::shared_ptr<IGameEvent> _event;
};

class GameEventDataExtensions {
 public:
  // Calls `callback` only when the data holds a T.
  template <class T, class F>
  static void Handle(const GameEventData& data, F&& callback) {
    if (auto ev = data.GetEvent<T>()) callback(*ev);
  }
};

}  // namespace Lanternfold::GameEvent
