/*
 * Ties an action on a priority list to the life of a hook object. The list knows the action by the
 * address of a heap entry, so moving the hook leaves the registration valid, and Reset removes it
 * by building an equal action.
 */
#include "framework/app-events/AppEventsHook.hpp"

#include <utility>

namespace Lanternfold::AppEvents {

namespace {
constexpr const char* kKey = "AppEventsHook";

// Equal for one hook's entry: the key and the entry's address.
template <class E>
Engyn::Action<> ActionOf(E& entry) {
  return Engyn::Action<>::Keyed(&entry, kKey, [held = Guarded<E>(entry)] {
    E* e = held.Get();
    // Does nothing if the entry or its owner is gone, or if the action is empty, as calling an
    // empty std::function throws.
    if (!e || (e->owner && !e->owner->Alive()) || !e->action) return;
    // A copy runs: the action may reset its own hook, which ends the entry.
    const std::function<void()> action = e->action;
    action();
  });
}
}  // namespace

AppEventsHook::AppEventsHook(std::shared_ptr<IAppEvents> events, List list, int priority,
                             std::function<void()> action)
    : AppEventsHook(std::move(events), list, priority, std::nullopt, std::move(action)) {}

AppEventsHook::AppEventsHook(std::shared_ptr<IAppEvents> events, List list, int priority, LifeGuard owner,
                             std::function<void()> action)
    : AppEventsHook(std::move(events), list, priority, std::optional<LifeGuard>(std::move(owner)),
                    std::move(action)) {}

AppEventsHook::AppEventsHook(std::shared_ptr<IAppEvents> events, List list, int priority,
                             std::optional<LifeGuard> owner, std::function<void()> action)
    : _events(std::move(events)), _list(list) {
  // Without events or a list the hook stays inactive and has no entry.
  if (!_events || !_list) {
    _events = nullptr;
    _list = nullptr;
    return;
  }
  _entry = std::make_unique<Entry>(Entry{std::move(action), std::move(owner), {}});
  ((*_events).*_list)().Add(priority, ActionOf(*_entry));
}

AppEventsHook::AppEventsHook(AppEventsHook&& other) noexcept
    : _events(std::move(other._events)), _list(other._list), _entry(std::move(other._entry)) {
  // Moving a member pointer only copies it, so it is cleared by hand.
  other._list = nullptr;
}

AppEventsHook& AppEventsHook::operator=(AppEventsHook&& other) noexcept {
  if (this != &other) {
    // The old entry must leave its list before it is overwritten.
    Reset();
    _events = std::move(other._events);
    _list = other._list;
    _entry = std::move(other._entry);
    other._list = nullptr;
  }
  return *this;
}

void AppEventsHook::Reset() {
  // Removal comes before the entry is freed, because its address is the key. A second Reset finds
  // nulls and does nothing.
  if (_events && _list && _entry) ((*_events).*_list)().Remove(ActionOf(*_entry));
  _events = nullptr;
  _list = nullptr;
  _entry = nullptr;
}

}  // namespace Lanternfold::AppEvents
