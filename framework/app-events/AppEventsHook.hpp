#pragma once
#include <functional>
#include <memory>

#include "framework/app-events/IAppEvents.hpp"

namespace Lanternfold::AppEvents {

// One entry on one of the app events' lists, taken off when the hook is reset, moved over or
// destroyed. A run that copied the list before the removal may still reach the entry: it then
// does nothing, so an owner that is gone is never called.
class AppEventsHook {
 public:
  using List = Utils::PriorityAction<>& (IAppEvents::*)();

  AppEventsHook() = default;
  AppEventsHook(std::shared_ptr<IAppEvents> events, List list, int priority, std::function<void()> action);
  ~AppEventsHook() { Reset(); }
  AppEventsHook(AppEventsHook&& other) noexcept;
  AppEventsHook& operator=(AppEventsHook&& other) noexcept;
  AppEventsHook(const AppEventsHook&) = delete;
  AppEventsHook& operator=(const AppEventsHook&) = delete;

  void Reset();
  bool Active() const { return _action != nullptr; }

 private:
  std::shared_ptr<IAppEvents> _events;
  List _list = nullptr;
  std::shared_ptr<std::function<void()>> _action;
};

}  // namespace Lanternfold::AppEvents
