#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/base/Liveness.hpp"

namespace Lanternfold::AppEvents {

// One entry on one of the app events' lists, taken off when the hook is reset, moved over or
// destroyed. A run that copied the list before the removal may still reach the entry: it then
// does nothing, so an owner that is gone is never called. Given its owner's guard, the entry also
// does nothing once the owner is gone, before the hook itself goes with the owner's members.
class AppEventsHook {
 public:
  using List = Utils::PriorityAction<>& (IAppEvents::*)();

  AppEventsHook() = default;
  AppEventsHook(std::shared_ptr<IAppEvents> events, List list, int priority, std::function<void()> action);
  AppEventsHook(std::shared_ptr<IAppEvents> events, List list, int priority, LifeGuard owner,
                std::function<void()> action);
  ~AppEventsHook() { Reset(); }
  AppEventsHook(AppEventsHook&& other) noexcept;
  AppEventsHook& operator=(AppEventsHook&& other) noexcept;
  AppEventsHook(const AppEventsHook&) = delete;
  AppEventsHook& operator=(const AppEventsHook&) = delete;

  void Reset();
  bool Active() const { return _entry != nullptr; }

 private:
  AppEventsHook(std::shared_ptr<IAppEvents> events, List list, int priority, std::optional<LifeGuard> owner,
                std::function<void()> action);

  // What the list's action reaches: it lives (and keeps its address) from the add to the removal.
  struct Entry {
    const Liveness& Life() const { return life; }
    std::function<void()> action;
    std::optional<LifeGuard> owner;  // none: the hook answers for itself
    Liveness life;
  };

  std::shared_ptr<IAppEvents> _events;
  List _list = nullptr;
  std::unique_ptr<Entry> _entry;
};

}  // namespace Lanternfold::AppEvents
