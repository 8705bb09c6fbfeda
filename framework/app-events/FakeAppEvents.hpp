#pragma once
#include <memory>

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
      : _afterGameWasLoaded(std::move(runner)) {}

  int GameWasLoadedTriggers = 0;
  int GameWillRestartTriggers = 0;
  int WillGoBackgroundTriggers = 0;
  int WasOnBackgroundTriggers = 0;
  bool Disposed = false;

  Utils::PriorityAction<>& WillGoBackground() override { return _willGoBackground; }
  Utils::PriorityAction<>& WasOnBackground() override { return _wasOnBackground; }
  Utils::PriorityAction<>& GameWasLoaded() override { return _gameWasLoaded; }
  Utils::PriorityCoroutineAction<>& AfterGameWasLoaded() override { return _afterGameWasLoaded; }
  Utils::PriorityAction<>& MainTutorialFinished() override { return _mainTutorialFinished; }
  Utils::PriorityAction<>& GameWillRestart() override { return _gameWillRestart; }

  void TriggerWillGoBackground() override {
    ++WillGoBackgroundTriggers;
    _willGoBackground.Run();
  }
  void TriggerWasOnBackground() override {
    ++WasOnBackgroundTriggers;
    _wasOnBackground.Run();
  }
  void TriggerGameWasLoaded() override {
    ++GameWasLoadedTriggers;
    _gameWasLoaded.Run();
    _afterGameWasLoaded.Run();
  }
  void TriggerGameWillRestart() override {
    ++GameWillRestartTriggers;
    _gameWillRestart.Run();
  }
  void Dispose() override {
    Disposed = true;
    _gameWasLoaded.Clear();
    _afterGameWasLoaded.Clear();
    _mainTutorialFinished.Clear();
    _gameWillRestart.Clear();
    _willGoBackground.Clear();
    _wasOnBackground.Clear();
  }

 private:
  Utils::PriorityAction<> _gameWasLoaded;
  Utils::PriorityCoroutineAction<> _afterGameWasLoaded;
  Utils::PriorityAction<> _mainTutorialFinished;
  Utils::PriorityAction<> _gameWillRestart;
  Utils::PriorityAction<> _willGoBackground;
  Utils::PriorityAction<> _wasOnBackground;
};

}  // namespace Lanternfold::AppEvents
