#pragma once
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::Network {

// A delegate value that holds any number of handlers, called in the order attached. Made from one
// callable (or none), so a lambda passes where a delegate is asked for; copies are independent
// lists of the same handlers. A handler that throws stops the call there, as one call would.
template <class... Args>
class MulticastDelegate {
 public:
  using Handler = Engyn::Action<Args...>;

  MulticastDelegate() = default;
  MulticastDelegate(std::nullptr_t) {}
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, MulticastDelegate> &&
                                              !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
                                              std::is_constructible_v<Handler, F&&>>>
  MulticastDelegate(F&& f) {
    Add(Handler(std::forward<F>(f)));
  }

  void Add(Handler handler) {
    if (handler) _handlers.push_back(std::move(handler));
  }
  // Removes the last handler equal to `handler`; true when one was found.
  bool Remove(const Handler& handler) {
    for (size_t i = _handlers.size(); i-- > 0;) {
      if (_handlers[i] == handler) {
        _handlers.erase(_handlers.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
      }
    }
    return false;
  }
  MulticastDelegate& operator+=(Handler handler) {
    Add(std::move(handler));
    return *this;
  }
  MulticastDelegate& operator-=(const Handler& handler) {
    Remove(handler);
    return *this;
  }

  // Calls a copy of the list, so handlers may change the delegate while it runs.
  void operator()(Args... args) const {
    if (_handlers.empty()) return;
    if (_handlers.size() == 1) {
      Handler only = _handlers.front();
      only(args...);
      return;
    }
    const std::vector<Handler> snapshot = _handlers;
    for (const auto& h : snapshot) h(args...);
  }
  explicit operator bool() const { return !_handlers.empty(); }
  size_t Count() const { return _handlers.size(); }

 private:
  std::vector<Handler> _handlers;
};

}  // namespace Lanternfold::Network
