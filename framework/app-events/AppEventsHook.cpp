#include "framework/app-events/AppEventsHook.hpp"

#include <utility>

namespace Lanternfold::AppEvents {

namespace {
constexpr const char* kKey = "AppEventsHook";

// Equal for one hook's action: the key and the address of its callable.
Engyn::Action<> Entry(const std::shared_ptr<std::function<void()>>& action) {
  std::weak_ptr<std::function<void()>> weak = action;
  return Engyn::Action<>::Keyed(action.get(), kKey, [weak] {
    if (auto f = weak.lock(); f && *f) (*f)();
  });
}
}  // namespace

AppEventsHook::AppEventsHook(std::shared_ptr<IAppEvents> events, List list, int priority,
                             std::function<void()> action)
    : _events(std::move(events)), _list(list) {
  if (!_events || !_list) {
    _events = nullptr;
    return;
  }
  _action = std::make_shared<std::function<void()>>(std::move(action));
  ((*_events).*_list)().Add(priority, Entry(_action));
}

AppEventsHook::AppEventsHook(AppEventsHook&& other) noexcept
    : _events(std::move(other._events)), _list(other._list), _action(std::move(other._action)) {
  other._list = nullptr;
}

AppEventsHook& AppEventsHook::operator=(AppEventsHook&& other) noexcept {
  if (this != &other) {
    Reset();
    _events = std::move(other._events);
    _list = other._list;
    _action = std::move(other._action);
    other._list = nullptr;
  }
  return *this;
}

void AppEventsHook::Reset() {
  if (_events && _list && _action) ((*_events).*_list)().Remove(Entry(_action));
  _events = nullptr;
  _list = nullptr;
  _action = nullptr;
}

}  // namespace Lanternfold::AppEvents
