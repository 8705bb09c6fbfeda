#pragma once
#include <memory>

#include "framework/utils/ICoroutineRunner.hpp"
#include "framework/utils/PriorityAction.hpp"
#include "framework/utils/PriorityCoroutineAction.hpp"

namespace Lanternfold::AppEvents {

// The six priority lists of the app's moments, as every IAppEvents holds them. The routines of
// AfterGameWasLoaded start on the runner given.
class AppMoments {
 public:
  explicit AppMoments(std::shared_ptr<Utils::ICoroutineRunner> runner)
      : _afterGameWasLoaded(std::move(runner)) {}
  AppMoments(const AppMoments&) = delete;
  AppMoments& operator=(const AppMoments&) = delete;

  Utils::PriorityAction<>& WillGoBackground() { return _willGoBackground; }
  Utils::PriorityAction<>& WasOnBackground() { return _wasOnBackground; }
  Utils::PriorityAction<>& GameWasLoaded() { return _gameWasLoaded; }
  Utils::PriorityCoroutineAction<>& AfterGameWasLoaded() { return _afterGameWasLoaded; }
  Utils::PriorityAction<>& MainTutorialFinished() { return _mainTutorialFinished; }
  Utils::PriorityAction<>& GameWillRestart() { return _gameWillRestart; }

  // Runs GameWasLoaded, then starts AfterGameWasLoaded.
  void RunGameWasLoaded() {
    _gameWasLoaded.Run();
    _afterGameWasLoaded.Run();
  }

  // Empties the lists, entries and levels.
  void Clear() {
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
