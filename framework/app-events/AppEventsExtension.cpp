/*
 * Restarts, ends or leaves the game by combining the app events with calls to the engine and, on
 * Android, to the current activity. Restarting and ending tell the listeners before they ask the
 * engine for anything; leaving raises no event itself.
 */
#include "framework/app-events/AppEventsExtension.hpp"

#include "framework/base/Log.hpp"
#include "framework/engine-extensions/AndroidContext.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/JavaBridge.hpp"
#include "platform/engyn/scene/SceneManager.hpp"

namespace Lanternfold::AppEvents {

// The listeners run first, while the old scene is still loaded.
void AppEventsExtension::RestartGame(IAppEvents& events, int sceneIndex) {
  events.TriggerGameWillRestart();
  Engyn::SceneManager::LoadScene(sceneIndex, Engyn::LoadSceneMode::Single);
}

void AppEventsExtension::RestartGame(IAppEvents& events, std::string_view sceneName) {
  events.TriggerGameWillRestart();
  Engyn::SceneManager::LoadScene(sceneName, Engyn::LoadSceneMode::Single);
}

void AppEventsExtension::KillGame(IAppEvents& events) {
  Engyn::App& app = Engyn::App::Current();
  events.TriggerApplicationQuit();
  app.NotifyQuitting();
  if (app.Platform() == Engyn::RuntimePlatform::Android) {
    try {
      Engyn::JavaBridge::Current()->Call(Base::AndroidContext::CurrentActivity(), "finishAndRemoveTask");
    } catch (const std::exception& e) {
      // The app still ends, whatever failed; the task may stay in the recent list.
      Base::Log::e("Could not finish the activity - " + std::string(e.what()));
    }
  }
  // Outside the Android branch, so the quit is asked for on every platform and after a failed Java
  // call too.
  app.Quit(0);
}

void AppEventsExtension::QuitGame(IAppEvents& /*events*/) {
  if (Engyn::App::Current().Platform() == Engyn::RuntimePlatform::Android) {
    // The argument true lets any activity move the task, not only its root. Unlike in KillGame, a
    // Java failure reaches the caller.
    Engyn::JavaBridge::Current()->CallBoolean(Base::AndroidContext::CurrentActivity(), "moveTaskToBack",
                                              true);
    return;
  }
  Engyn::App::Current().Quit();
}

}  // namespace Lanternfold::AppEvents
