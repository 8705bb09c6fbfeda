#pragma once
#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/engyn/core/Action.hpp"

namespace Engyn {

// A multicast event whose subscribing and unsubscribing may happen on any thread. Raising
// walks a snapshot taken under the lock and calls the handlers outside it, so a handler may
// subscribe or unsubscribe without deadlock; changes made during a raise apply to the next.
template <class... Args>
class SynchronizedEvent {
 public:
  using Handler = Action<Args...>;

  SynchronizedEvent() = default;
  SynchronizedEvent(const SynchronizedEvent&) = delete;
  SynchronizedEvent& operator=(const SynchronizedEvent&) = delete;

  void Add(Handler h) {
    if (!h) return;
    State& s = *_state;
    std::lock_guard lock(s.mutex);
    auto next = std::make_shared<std::vector<Handler>>(*s.handlers);
    next->push_back(std::move(h));
    s.handlers = std::move(next);
  }
  // Removes the last handler equal to `h`; true when one was found.
  bool Remove(const Handler& h) { return RemoveFrom(*_state, h); }
  SynchronizedEvent& operator+=(Handler h) {
    Add(std::move(h));
    return *this;
  }
  SynchronizedEvent& operator-=(const Handler& h) {
    Remove(h);
    return *this;
  }
  [[nodiscard]] Subscription Subscribe(Handler h) {
    Add(h);
    std::weak_ptr<State> weak = _state;
    return Subscription([weak, h] {
      if (auto s = weak.lock()) RemoveFrom(*s, h);
    });
  }

  void Raise(Args... args) const {
    auto snapshot = Snapshot();
    for (const auto& h : *snapshot) h(args...);
  }

  bool Empty() const { return Snapshot()->empty(); }
  size_t Count() const { return Snapshot()->size(); }
  void Clear() {
    std::lock_guard lock(_state->mutex);
    _state->handlers = std::make_shared<const std::vector<Handler>>();
  }

 private:
  struct State {
    std::mutex mutex;
    std::shared_ptr<const std::vector<Handler>> handlers = std::make_shared<const std::vector<Handler>>();
  };

  static bool RemoveFrom(State& s, const Handler& h) {
    std::lock_guard lock(s.mutex);
    const auto& cur = *s.handlers;
    for (size_t i = cur.size(); i-- > 0;) {
      if (cur[i] == h) {
        auto next = std::make_shared<std::vector<Handler>>(cur);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        s.handlers = std::move(next);
        return true;
      }
    }
    return false;
  }
  std::shared_ptr<const std::vector<Handler>> Snapshot() const {
    std::lock_guard lock(_state->mutex);
    return _state->handlers;
  }

  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Engyn
