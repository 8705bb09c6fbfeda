/*
 * Measures how long the app stays in the background and asks the app events for a restart when the
 * stay exceeds a configured limit. The clean-up itself hangs on the GameWillRestart hook, so it
 * doesn't depend on who asked for the restart. It waits for the end of the frame on the coroutine
 * runner, or runs at once when there is no runner or no frame under way. Hooks and routine are
 * tied to the manager's liveness guard.
 */
#include "game/shell/ui/RestartManager.hpp"

#include <vector>

#include "framework/app-events/AppEventsExtension.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/shell/IRestartable.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/audio/AudioManager.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Yield.hpp"

using namespace Lanternfold;
using AppEvents::AppEventsHook;
using AppEvents::IAppEvents;

RestartManager::RestartManager() = default;

RestartManager::~RestartManager() {
  // Revoked first, so a hook that still fires finds no manager; then the pending routine is
  // stopped.
  _life.Revoke();
  if (_restartRoutine && _coroutineRunner) _coroutineRunner->StopCoroutine(_restartRoutine);
}

void RestartManager::SetAppEvents(std::shared_ptr<IAppEvents> appEvents) {
  // The old hooks come off before the app events they were made for are replaced.
  _willGoBackground.Reset();
  _gameWillRestart.Reset();
  _wasOnBackground.Reset();
  _appEvents = std::move(appEvents);
  if (!_appEvents) return;
  Guarded<RestartManager> self(this, _life.Guard());
  auto call = [self](void (RestartManager::*hook)()) {
    return [self, hook] {
      if (RestartManager* me = self.Get()) (me->*hook)();
    };
  };
  _willGoBackground = AppEventsHook(_appEvents, &IAppEvents::WillGoBackground, HookPriority,
                                    call(&RestartManager::OnWillGoBackground));
  _gameWillRestart = AppEventsHook(_appEvents, &IAppEvents::GameWillRestart, HookPriority,
                                   call(&RestartManager::OnGameWillRestart));
  _wasOnBackground = AppEventsHook(_appEvents, &IAppEvents::WasOnBackground, HookPriority,
                                   call(&RestartManager::OnWasOnBackground));
}

void RestartManager::RestartGame() {
  if (_appEvents) AppEvents::AppEventsExtension::RestartGame(*_appEvents);
}

void RestartManager::OnWillGoBackground() {
  _backgroundTimestamp = Utils::TimeUtils::Timestamp();
}

void RestartManager::OnWasOnBackground() {
  // A return without a stamp (a resume with no pause seen) is no stay away: counting from 0
  // would restart at once.
  const int64_t since = std::exchange(_backgroundTimestamp, 0);
  if (since == 0) return;
  // Without a game model or config the limit stays 0, so any measurable stay restarts.
  int64_t limit = 0;
  if (_gameModel && _gameModel->Config())
    limit = _gameModel->Config()->GetGlobal(MaxBackgroundTimeKey)->AsValue()->ToLong();
  const int64_t away = Utils::TimeUtils::Timestamp() - since;
  // With a limit of 300, a stay of exactly 300 goes on and one of 301 restarts.
  if (away > limit) RestartGame();
}

void RestartManager::OnGameWillRestart() {
  // A second announcement in the same frame replaces the pending routine, so the clean-up runs
  // once.
  if (_restartRoutine && _coroutineRunner)
    _coroutineRunner->StopCoroutine(std::exchange(_restartRoutine, nullptr));
  // Announced between two frames, the frame's end has passed already: waiting for the next one
  // would clear the screens of the loading scene that frame loads.
  const Engyn::Engine* engine = Engyn::Engine::CurrentOrNull();
  if (!_coroutineRunner || !engine || !engine->InFrame()) {
    DoRestartGame();
    return;
  }
  _restartRoutine = _coroutineRunner->StartCoroutine(WhileAlive(_life.Guard(), RestartAtEndOfFrame()));
}

Engyn::Routine RestartManager::RestartAtEndOfFrame() {
  co_yield Engyn::EndOfFrame{};
  // Cleared before the clean-up, so an announcement made during it doesn't try to stop the routine
  // that is running.
  _restartRoutine = nullptr;
  DoRestartGame();
}

void RestartManager::DoRestartGame() {
  using GUIControl::UIStackController;
  std::vector<std::shared_ptr<UIStackController>> stacks;
  for (const auto& stack : Dependency::Services::ResolveList<UIStackController>())
    if (stack) stacks.push_back(stack);
  // The popups' stack is bound under its own type.
  if (auto popups = Dependency::Services::Resolve<GUIControl::PopupsController>()) {
    bool known = false;
    // Compared by address: a popups' stack that the list also returned is cleared only once.
    for (const auto& stack : stacks) known = known || stack.get() == popups.get();
    if (!known) stacks.push_back(popups);
  }
  // The screens go before the services restart, so OnRestart runs with the stacks already cleared.
  for (const auto& stack : stacks) stack->Clear();
  for (const auto& restartable : Dependency::Services::ResolveList<IRestartable>())
    if (restartable) restartable->OnRestart();
  // The playlists are the music: its switch is their mute.
  if (auto audio = Engyn::SceneObject::FindFirstComponent<Engyn::AudioManager>()) audio->SetMusicOn(false);
  Engyn::tween::KillAll(false);
}
