#pragma once
#include <memory>

#include "framework/app-events/AppMoments.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/utils/ImmediateCoroutineRunner.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::AppEvents {

// For tests: the lists without an engine. The after-game-was-loaded routines run on the runner
// given (by default to their end inside the trigger); the triggers are counted.
//
//   auto events = std::make_shared<FakeAppEvents>();
//   events->GameWasLoaded().Add(0, [&] { ... });
//   events->TriggerGameWasLoaded();
class FakeAppEvents : public Engyn::Object, public IAppEvents {
 public:
  explicit FakeAppEvents(
      std::shared_ptr<Utils::ICoroutineRunner> runner = std::make_shared<Utils::ImmediateCoroutineRunner>())
      : _moments(std::move(runner)) {}

  int GameWasLoadedTriggers = 0;
  int GameWillRestartTriggers = 0;
  int WillGoBackgroundTriggers = 0;
  int WasOnBackgroundTriggers = 0;
  bool Disposed = false;

  Utils::PriorityAction<>& WillGoBackground() override { return _moments.WillGoBackground(); }
  Utils::PriorityAction<>& WasOnBackground() override { return _moments.WasOnBackground(); }
  Utils::PriorityAction<>& GameWasLoaded() override { return _moments.GameWasLoaded(); }
  Utils::PriorityCoroutineAction<>& AfterGameWasLoaded() override { return _moments.AfterGameWasLoaded(); }
  Utils::PriorityAction<>& MainTutorialFinished() override { return _moments.MainTutorialFinished(); }
  Utils::PriorityAction<>& GameWillRestart() override { return _moments.GameWillRestart(); }

  void TriggerWillGoBackground() override {
    ++WillGoBackgroundTriggers;
    _moments.WillGoBackground().Run();
  }
  void TriggerWasOnBackground() override {
    ++WasOnBackgroundTriggers;
    _moments.WasOnBackground().Run();
  }
  void TriggerGameWasLoaded() override {
    ++GameWasLoadedTriggers;
    _moments.RunGameWasLoaded();
  }
  void TriggerGameWillRestart() override {
    ++GameWillRestartTriggers;
    _moments.GameWillRestart().Run();
  }
  void Dispose() override {
    Disposed = true;
    _moments.Clear();
  }

 private:
  AppMoments _moments;
};

}  // namespace Lanternfold::AppEvents
