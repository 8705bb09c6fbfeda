#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engyn/core/DelegateIdentity.hpp"

namespace Engyn {

// A comparable delegate. Two actions are equal when bound to the same object and member
// function, when made with the same key, or when one is a copy of the other; so an event
// can remove a handler given again, as callers expect of delegates.
template <class... Args>
class Action {
 public:
  Action() = default;

  // An anonymous action: equal only to its own copies.
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Action> &&
                                              std::is_invocable_v<F&, Args...>>>
  Action(F&& f)
      : _fn(std::make_shared<Fn>(std::forward<F>(f))), _id(DelegateIdentity::Anonymous(_fn.get())) {}

  template <class T, class R>
  static Action Bind(T* target, R (T::*method)(Args...)) {
    Action a;
    a._fn = std::make_shared<Fn>(
        [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); });
    a._id = DelegateIdentity::Member(target, method);
    return a;
  }
  template <class T, class R>
  static Action Bind(const T* target, R (T::*method)(Args...) const) {
    Action a;
    a._fn = std::make_shared<Fn>(
        [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); });
    a._id = DelegateIdentity::Member(target, method);
    return a;
  }
  // Keyed by (owner, key): a lambda that can be removed by making it again with the same key.
  template <class F>
  static Action Keyed(const void* owner, std::string key, F&& f) {
    Action a;
    a._fn = std::make_shared<Fn>(std::forward<F>(f));
    a._id = DelegateIdentity::Keyed(owner, std::move(key));
    return a;
  }
  template <class F>
  static Action Keyed(std::string key, F&& f) {
    return Keyed(nullptr, std::move(key), std::forward<F>(f));
  }

  void operator()(Args... args) const {
    if (_fn) (*_fn)(std::forward<Args>(args)...);
  }
  void Invoke(Args... args) const { (*this)(std::forward<Args>(args)...); }
  explicit operator bool() const { return static_cast<bool>(_fn); }
  const void* Target() const { return _id.Target(); }

  bool operator==(const Action& o) const { return _id == o._id; }
  bool operator!=(const Action& o) const { return !(*this == o); }

 private:
  using Fn = std::function<void(Args...)>;
  std::shared_ptr<Fn> _fn;
  DelegateIdentity _id;

  template <class...>
  friend class Action;
};

namespace detail {
template <class... Args>
struct EventState {
  std::shared_ptr<const std::vector<Action<Args...>>> handlers =
      std::make_shared<const std::vector<Action<Args...>>>();
};
}  // namespace detail

// Removes its handler from the event when it goes, unless the event went first.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> remove) : _remove(std::move(remove)) {}
  Subscription(Subscription&& o) noexcept : _remove(std::exchange(o._remove, nullptr)) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Reset();
      _remove = std::exchange(o._remove, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }
  void Reset() {
    if (_remove) std::exchange(_remove, nullptr)();
  }

 private:
  std::function<void()> _remove;
};

// A multicast event. Raising walks a snapshot: handlers added during a raise wait for the
// next one, handlers removed during a raise still run in this one. An event moves with its
// handlers (and the subscriptions to them) and is not copied: handlers belong to the object
// they were added to. A moved-from event is empty and usable.
template <class... Args>
class Event {
 public:
  using Handler = Action<Args...>;

  Event() = default;
  Event(Event&& o) noexcept : _state(std::move(o._state)) {}
  Event& operator=(Event&& o) noexcept {
    if (this != &o) _state = std::move(o._state);
    return *this;
  }
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  void Add(Handler h) {
    if (!h) return;
    auto& s = State();
    auto next = std::make_shared<std::vector<Handler>>(*s.handlers);
    next->push_back(std::move(h));
    s.handlers = std::move(next);
  }
  // Removes the last handler equal to `h`; true when one was found.
  bool Remove(const Handler& h) { return _state && RemoveFrom(*_state, h); }
  Event& operator+=(Handler h) {
    Add(std::move(h));
    return *this;
  }
  Event& operator-=(const Handler& h) {
    Remove(h);
    return *this;
  }
  [[nodiscard]] Subscription Subscribe(Handler h) {
    Add(h);
    std::weak_ptr<detail::EventState<Args...>> weak = _state;
    return Subscription([weak, h] {
      if (auto s = weak.lock()) RemoveFrom(*s, h);
    });
  }
  void Raise(Args... args) const {
    if (!_state) return;
    auto snapshot = _state->handlers;  // keeps the list alive while handlers change the event
    for (const auto& h : *snapshot) h(args...);
  }
  void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }
  void Clear() {
    if (_state) _state->handlers = std::make_shared<const std::vector<Handler>>();
  }
  size_t Count() const { return _state ? _state->handlers->size() : 0; }
  bool Empty() const { return Count() == 0; }
  bool Contains(const Handler& h) const {
    if (!_state) return false;
    for (const auto& x : *_state->handlers)
      if (x == h) return true;
    return false;
  }

 private:
  detail::EventState<Args...>& State() {
    if (!_state) _state = std::make_shared<detail::EventState<Args...>>();
    return *_state;
  }
  static bool RemoveFrom(detail::EventState<Args...>& s, const Handler& h) {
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
  // Made on the first handler; none after a move.
  std::shared_ptr<detail::EventState<Args...>> _state;
};

}  // namespace Engyn
