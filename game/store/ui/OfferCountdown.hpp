#pragma once
#include <cstdint>
#include <functional>

#include "game/shell/ui/CounterComponent.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

// An offer's countdown over a counter of its owner's template. Its text never reads below zero,
// and the end runs once per end time, also for an end already past when it starts (on the next
// frame, so the owner is not changed under its own set-up). Owned by value by the component that
// runs it: the counter's routine and its own end with that component.
class OfferCountdown {
 public:
  // The component whose routines carry the deferred end, the counter, and what the end does.
  void Bind(Engyn::Behaviour& owner, Engyn::Ref<CounterComponent> counter, std::function<void()> onEnded);
  // Counts to `endTimestamp` (seconds of the framework clock), full display, zero units kept.
  // An end already past shows zero and, with `endIfPast`, runs the end on the next frame.
  // True while time is left.
  bool Start(int64_t endTimestamp, bool endIfPast = true);
  void Stop();

  bool Ended() const { return _ended; }
  int64_t EndTimestamp() const { return _endTimestamp; }
  const Engyn::Ref<CounterComponent>& Counter() const { return _counter; }

 private:
  void End();
  Engyn::Routine EndNextFrame();

  Engyn::Behaviour* _owner = nullptr;
  Engyn::Ref<CounterComponent> _counter;
  std::function<void()> _onEnded;
  Engyn::Subscription _counterEnded;
  Engyn::Routine _pendingEnd;
  int64_t _endTimestamp = 0;
  bool _started = false;
  bool _ended = false;
};
