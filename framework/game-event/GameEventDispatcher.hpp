#pragma once
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/crash/ICrashReporter.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/game-event/IGameEventDispatcher.hpp"
#include "framework/game-event/IGameEventsGroup.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::GameEvent {

// Delivers each raised event to the listeners of its exact run-time type, in registration order.
// A listener's exception is reported to the crash reporter and the others still run.
class GameEventDispatcher : public Engyn::Object, public IGameEventDispatcher {
 public:
  static void DescribeDependencies(Dependency::InjectionDescriptor<GameEventDispatcher>& d) {
    d.Property(&GameEventDispatcher::EventsGroup, &GameEventDispatcher::SetEventsGroup,
               Dependency::OptionalDependency());
    d.Field(&GameEventDispatcher::_crashReporter, Dependency::OptionalDependency());
  }

  // The listeners are walked over a copy, so one may register or unregister during the raise.
  void Raise(std::shared_ptr<IGameEvent> ev) override;
  void Register(const Engyn::TypeInfo& type, std::shared_ptr<IGameEventListener> listener) override;
  // By the type's full name (the registered types first), else by its short name; an unknown
  // name is logged and registers nothing.
  void Register(std::string_view eventName, std::shared_ptr<IGameEventListener> listener);
  void Unregister(const Engyn::TypeInfo& type, const std::shared_ptr<IGameEventListener>& listener) override;
  void Unregister(std::string_view eventName, const std::shared_ptr<IGameEventListener>& listener);
  void Unregister(const std::shared_ptr<IGameEventListener>& listener) override;

  const std::shared_ptr<IGameEventsGroup>& EventsGroup() const { return _eventsGroup; }
  // Moves the asset registrations from the current group to the new one.
  void SetEventsGroup(std::shared_ptr<IGameEventsGroup> group);

  void SetCrashReporter(std::shared_ptr<Crash::ICrashReporter> reporter) {
    _crashReporter = std::move(reporter);
  }
  // Listeners of the type, in order (empty when none).
  std::vector<std::shared_ptr<IGameEventListener>> ListenersOf(const Engyn::TypeInfo& type) const;
  size_t RegisteredTypeCount() const { return _listeners.size(); }

 private:
  using ListenerList = std::vector<std::shared_ptr<IGameEventListener>>;
  void RegisterGroup(const IGameEventsGroup& group, bool add);

  std::shared_ptr<IGameEventsGroup> _eventsGroup;
  std::shared_ptr<Crash::ICrashReporter> _crashReporter;
  std::unordered_map<const Engyn::TypeInfo*, ListenerList> _listeners;
};

}  // namespace Lanternfold::GameEvent
