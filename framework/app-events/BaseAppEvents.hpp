#pragma once
#include <memory>

#include "framework/app-events/AppMoments.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

namespace Lanternfold::AppEvents {

// The scene component that owns the app's moment lists and runs the after-game-was-loaded
// routines as its own engine routines (they end when it is destroyed). Platform components
// derive from it and turn their platform's notices into list runs.
class BaseAppEvents : public Engyn::Behaviour, public IAppEvents, public Utils::ICoroutineRunner {
  ENGYN_TYPE(BaseAppEvents, (Engyn::Behaviour))

 public:
  BaseAppEvents();
  ~BaseAppEvents() override;

  Utils::PriorityAction<>& WillGoBackground() override { return _moments.WillGoBackground(); }
  Utils::PriorityAction<>& WasOnBackground() override { return _moments.WasOnBackground(); }
  Utils::PriorityAction<>& GameWasLoaded() override { return _moments.GameWasLoaded(); }
  Utils::PriorityCoroutineAction<>& AfterGameWasLoaded() override { return _moments.AfterGameWasLoaded(); }
  Utils::PriorityAction<>& MainTutorialFinished() override { return _moments.MainTutorialFinished(); }
  Utils::PriorityAction<>& GameWillRestart() override { return _moments.GameWillRestart(); }

  void TriggerWillGoBackground() override { _moments.WillGoBackground().Run(); }
  void TriggerWasOnBackground() override { _moments.WasOnBackground().Run(); }
  void TriggerGameWasLoaded() override;
  void TriggerGameWillRestart() override { _moments.GameWillRestart().Run(); }

  // Empties the lists, entries and levels.
  void Dispose() override;

  // An engine routine on this component: its first step runs at once.
  Engyn::Routine StartCoroutine(Engyn::Routine routine) override;
  void StopCoroutine(const Engyn::Routine& routine) override;

 protected:
  void OnDestroy() override;

 private:
  class Runner;

  std::shared_ptr<Runner> _runner;  // the lists' handle on this component, cut when it goes
  AppMoments _moments;
};

}  // namespace Lanternfold::AppEvents
