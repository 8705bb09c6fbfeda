#pragma once
#include <memory>

#include "framework/app-events/BaseAppEvents.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class Transform;
}

namespace Lanternfold::AppEvents {

// The app events the container holds: a plain object that owns the platform's component on a
// scene object of its own and forwards to it while it exists. After the component is gone the
// lists read one spare list (the same for all five), triggers do nothing, listeners are ignored
// and the source reads none. The component is the platform's: Android's, the iPhone's, and the
// engine's own on the desktop and headless.
class LanternfoldAppEvents : public Engyn::Object, public IAppEvents {
 public:
  // Without a parent the component's object is kept across scene loads; with one it is placed
  // under it (the services root's transform, which survives them).
  explicit LanternfoldAppEvents(Engyn::Transform* parent = nullptr);

  const Engyn::Ref<BaseAppEvents>& Component() const { return _appEvents; }

  Utils::PriorityAction<>& WillGoBackground() override;
  Utils::PriorityAction<>& WasOnBackground() override;
  Utils::PriorityAction<>& GameWasLoaded() override;
  Utils::PriorityCoroutineAction<>& AfterGameWasLoaded() override;
  Utils::PriorityAction<>& MainTutorialFinished() override;
  Utils::PriorityAction<>& GameWillRestart() override;

  void AddWasCovered(const Engyn::Action<>& listener) override;
  void RemoveWasCovered(const Engyn::Action<>& listener) override;
  void AddReceivedMemoryWarning(const Engyn::Action<>& listener) override;
  void RemoveReceivedMemoryWarning(const Engyn::Action<>& listener) override;
  void AddOpenedFromSource(const Engyn::Action<const AppSource&>& listener) override;
  void RemoveOpenedFromSource(const Engyn::Action<const AppSource&>& listener) override;
  void AddApplicationQuit(const Engyn::Action<>& listener) override;
  void RemoveApplicationQuit(const Engyn::Action<>& listener) override;
  std::optional<AppSource> Source() const override;

  void TriggerMemoryWarning() override;
  void TriggerApplicationQuit() override;
  void TriggerWillGoBackground() override;
  void TriggerWasOnBackground() override;
  void TriggerGameWasLoaded() override;
  void TriggerGameWillRestart() override;

  // Destroys the component.
  void Dispose() override;

 private:
  Engyn::Ref<BaseAppEvents> _appEvents;
  std::shared_ptr<Utils::ICoroutineRunner> _runner;
  Utils::PriorityAction<> _default;
  Utils::PriorityCoroutineAction<> _defaultCoroutine;
};

}  // namespace Lanternfold::AppEvents
