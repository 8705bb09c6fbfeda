#pragma once
#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::Utils {

// A multicast event whose subscribing and unsubscribing may happen on any thread. Raising
// walks a snapshot taken under the lock and calls the handlers outside it, so a handler may
// subscribe or unsubscribe without deadlock; changes made during a raise apply to the next.
template <class... Args>
class SynchronizedEvent {
 public:
  using Handler = Engyn::Action<Args...>;

  SynchronizedEvent() = default;
  SynchronizedEvent(const SynchronizedEvent&) = delete;
  SynchronizedEvent& operator=(const SynchronizedEvent&) = delete;

  void Add(Handler h) {
    if (!h) return;
    std::lock_guard lock(_mutex);
    auto next = std::make_shared<std::vector<Handler>>(*_handlers);
    next->push_back(std::move(h));
    _handlers = std::move(next);
  }
  // Removes the last handler equal to `h`; true when one was found.
  bool Remove(const Handler& h) {
    std::lock_guard lock(_mutex);
    const auto& cur = *_handlers;
    for (size_t i = cur.size(); i-- > 0;) {
      if (cur[i] == h) {
        auto next = std::make_shared<std::vector<Handler>>(cur);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        _handlers = std::move(next);
        return true;
      }
    }
    return false;
  }
  SynchronizedEvent& operator+=(Handler h) {
    Add(std::move(h));
    return *this;
  }
  SynchronizedEvent& operator-=(const Handler& h) {
    Remove(h);
    return *this;
  }

  void Raise(Args... args) const {
    auto snapshot = Snapshot();
    for (const auto& h : *snapshot) h(args...);
  }

  bool Empty() const { return Snapshot()->empty(); }
  size_t Count() const { return Snapshot()->size(); }
  void Clear() {
    std::lock_guard lock(_mutex);
    _handlers = std::make_shared<const std::vector<Handler>>();
  }

 private:
  std::shared_ptr<const std::vector<Handler>> Snapshot() const {
    std::lock_guard lock(_mutex);
    return _handlers;
  }

  mutable std::mutex _mutex;
  std::shared_ptr<const std::vector<Handler>> _handlers = std::make_shared<const std::vector<Handler>>();
};

}  // namespace Lanternfold::Utils
