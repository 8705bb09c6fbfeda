#pragma once
#include <cstdint>
#include <memory>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/model/GameModel.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Routine.hpp"

// Restarts the game when the app comes back after a long stay in the background, and does the
// clean-up half of every restart at the end of the frame that announced it.
class RestartManager : public Engyn::Object {
 public:
  static constexpr const char* MaxBackgroundTimeKey = "max_background_time_until_restart";
  static constexpr int HookPriority = 0;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<RestartManager>& d) {
    using Lanternfold::Dependency::OptionalDependency;
    d.Property(&RestartManager::AppEvents, &RestartManager::SetAppEvents, OptionalDependency());
    d.Field(&RestartManager::_coroutineRunner, OptionalDependency());
    d.Field(&RestartManager::_gameModel, OptionalDependency());
  }

  RestartManager();
  ~RestartManager() override;
  RestartManager(const RestartManager&) = delete;
  RestartManager& operator=(const RestartManager&) = delete;

  const std::shared_ptr<Lanternfold::AppEvents::IAppEvents>& AppEvents() const { return _appEvents; }
  // Moves the three hooks to the new app events (none takes them off).
  void SetAppEvents(std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents);
  void SetCoroutineRunner(std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> runner) {
    _coroutineRunner = std::move(runner);
  }
  void SetGameModel(std::shared_ptr<GameModel> gameModel) { _gameModel = std::move(gameModel); }

  void RestartGame();
  // Clears every screen stack, restarts every restartable service, mutes the music and kills
  // every tween without completing it.
  static void DoRestartGame();

  void OnWillGoBackground();
  void OnWasOnBackground();
  void OnGameWillRestart();

  int64_t BackgroundTimestamp() const { return _backgroundTimestamp; }
  bool RestartPending() const { return static_cast<bool>(_restartRoutine); }

 private:
  Engyn::Routine RestartAtEndOfFrame();

  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> _coroutineRunner;
  std::shared_ptr<GameModel> _gameModel;
  int64_t _backgroundTimestamp = 0;
  Engyn::Routine _restartRoutine;
  Lanternfold::AppEvents::AppEventsHook _willGoBackground, _gameWillRestart, _wasOnBackground;
  // Ends when the manager goes: a routine still queued on the runner then does nothing.
  Liveness _life;
};
