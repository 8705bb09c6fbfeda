#pragma once
#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engyn/scene/IEnumerator.hpp"
#include "platform/engyn/scene/Yield.hpp"

namespace Engyn {

namespace detail {
class CoroutineEnumerator;
}

// A routine: a function that returns Routine and uses co_yield / co_return.
//
//   Engyn::Routine Blink(Ref<Lamp> lamp) {
//     for (int i = 0; i < 3; ++i) { lamp->Toggle(); co_yield Engyn::WaitForSeconds{0.5f}; }
//   }
//
// Its body starts at the first MoveNext(). Each step runs to the next co_yield: nullptr or
// NextFrame{}, WaitForSeconds, WaitForSecondsRealtime, EndOfFrame, another Routine (run to
// its end before this one goes on) or a std::shared_ptr to an AsyncOperation.
//
// Routine is a shared handle over an IEnumerator, so it can also hold a hand-written
// enumerator, and runners step either kind by hand. Copies are the same routine (the handle
// a runner stops by). The coroutine lives as long as some handle does. Parameters are taken
// by value: a coroutine that keeps a reference to a caller's local dangles.
class Routine {
 public:
  class promise_type;

  Routine() = default;
  Routine(std::nullptr_t) {}
  template <class E>
  requires std::is_base_of_v<IEnumerator, E> Routine(std::shared_ptr<E> enumerator)
      : _e(std::move(enumerator)) {}

  // Runs the next step; false once the routine has ended (and for an empty handle). A step's
  // exception leaves here; the routine then counts as ended.
  bool MoveNext() { return _e && _e->MoveNext(); }
  // What the last step yielded.
  const YieldValue& Current() const;
  // Throws NotSupportedError unless a hand-written enumerator supports it.
  void Reset();

  explicit operator bool() const noexcept { return static_cast<bool>(_e); }
  bool operator==(const Routine& o) const noexcept { return _e == o._e; }
  bool operator==(std::nullptr_t) const noexcept { return !_e; }
  const std::shared_ptr<IEnumerator>& Enumerator() const noexcept { return _e; }

 private:
  std::shared_ptr<IEnumerator> _e;
};

class Routine::promise_type {
 public:
  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { _exception = std::current_exception(); }

  template <class Y>
  requires std::is_constructible_v<YieldValue, Y&&> std::suspend_always yield_value(Y&& value) {
    _current = YieldValue(std::forward<Y>(value));
    return {};
  }
  std::suspend_always yield_value(Routine nested) noexcept {
    _current = YieldValue(nested.Enumerator());
    return {};
  }

 private:
  friend class detail::CoroutineEnumerator;
  YieldValue _current;
  std::exception_ptr _exception;
};

}  // namespace Engyn
