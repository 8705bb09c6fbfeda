#pragma once
#include <memory>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/script-events/IScriptEventsBridge.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::AppEvents {

// Makes the app's moments typed events on the processor given at Load, and so named script
// events "event.app.*" through the nine serializers it registers. A list's event of a priority
// level comes just before that level's actions. Nothing is handed on before Load.
class AppEventsBridge : public Engyn::Object, public ScriptEvents::IScriptEventsBridge {
 public:
  static void DescribeDependencies(Dependency::InjectionDescriptor<AppEventsBridge>& d) {
    d.Property(&AppEventsBridge::AppEvents, &AppEventsBridge::SetAppEvents, Dependency::RequiredDependency());
  }

  AppEventsBridge() = default;
  ~AppEventsBridge() override;

  const std::shared_ptr<IAppEvents>& AppEvents() const { return _appEvents; }
  // Registers the bridge's listeners on the app events (those on earlier ones are removed).
  void SetAppEvents(std::shared_ptr<IAppEvents> appEvents);

  void Load(ScriptEvents::IScriptEventProcessor& scriptProcessor,
            const std::shared_ptr<Lifecycle::IEventProcessor<>>& processor) override;
  // Removes every listener, routine maker and action the setter registered; the processor stays.
  void Dispose() override;

 private:
  template <class E>
  void Hand(const E& event);
  void OnWillGoBackground(int priority);
  void OnGameWasLoaded(int priority);
  Engyn::Routine OnAfterGameWasLoaded(int priority);
  void OnGameWillRestart(int priority);
  void OnWasOnBackground();
  void OnWasCovered();
  void OnOpenedFromSource(const AppSource& source);
  void OnApplicationQuit();
  void OnReceivedMemoryWarning();

  std::weak_ptr<Lifecycle::IEventProcessor<>> _processor;
  std::shared_ptr<IAppEvents> _appEvents;
};

}  // namespace Lanternfold::AppEvents
