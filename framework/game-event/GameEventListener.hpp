/*
 * Adapts a callback taking a T to the untyped listener interface by casting the event before the
 * call.
 */
#pragma once
#include <functional>
#include <utility>

#include "framework/game-event/IGameEventListener.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::GameEvent {

// A code listener for events of type T.
template <class T>
class GameEventListener final : public Engyn::Object, public IGameEventListener {
 public:
  using Handler = std::function<void(T&)>;
  explicit GameEventListener(Handler handler) : _handler(std::move(handler)) {}

  static const Engyn::TypeInfo& EventType() { return Engyn::TypeOf<T>(); }

  void OnEvent(const GameEventData& data) override {
    // An empty handler is skipped before the cast, so it logs no error even for a wrong event
    // type.
    if (_handler) GameEventDataExtensions::Handle<T>(data, _handler);
  }

 private:
  Handler _handler;
};

}  // namespace Lanternfold::GameEvent
