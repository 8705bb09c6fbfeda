#pragma once
#include <memory>
#include <optional>

#include "framework/app-events/AppSource.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "framework/utils/PriorityAction.hpp"
#include "framework/utils/PriorityCoroutineAction.hpp"
#include "platform/engyn/core/SynchronizedEvent.hpp"

namespace Lanternfold::AppEvents {

// The six priority lists and the four events of the app's moments with the current launch
// source, as every IAppEvents holds them. The routines of AfterGameWasLoaded start on the runner
// given. Listeners of the events may be added and removed on any thread (each change swaps the
// listener set); lists run and events are raised on the main thread.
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

  Engyn::SynchronizedEvent<>& WasCovered() { return _wasCovered; }
  Engyn::SynchronizedEvent<>& ReceivedMemoryWarning() { return _receivedMemoryWarning; }
  Engyn::SynchronizedEvent<const AppSource&>& OpenedFromSource() { return _openedFromSource; }
  Engyn::SynchronizedEvent<>& ApplicationQuit() { return _applicationQuit; }

  size_t WasCoveredCount() const { return _wasCovered.Count(); }
  size_t ReceivedMemoryWarningCount() const { return _receivedMemoryWarning.Count(); }
  size_t OpenedFromSourceCount() const { return _openedFromSource.Count(); }
  size_t ApplicationQuitCount() const { return _applicationQuit.Count(); }

  const std::optional<AppSource>& Source() const { return _source; }
  void SetSource(AppSource source) { _source = std::move(source); }
  // Calls the opened-from-source listeners with the current source (an empty one while none).
  void RaiseOpenedFromSource() { _openedFromSource.Raise(_source ? *_source : AppSource()); }

  // Empties the lists (entries and levels) and drops the listeners of the covered, memory-warning
  // and opened-from-source events; the quit listeners and the source stay.
  void Clear() {
    _wasCovered.Clear();
    _receivedMemoryWarning.Clear();
    _openedFromSource.Clear();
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
  Engyn::SynchronizedEvent<> _wasCovered;
  Engyn::SynchronizedEvent<> _receivedMemoryWarning;
  Engyn::SynchronizedEvent<const AppSource&> _openedFromSource;
  std::optional<AppSource> _source;
  Engyn::SynchronizedEvent<> _applicationQuit;
};

}  // namespace Lanternfold::AppEvents
