#include "framework/app-events/AppEventsExtension.hpp"

#include "platform/engyn/scene/SceneManager.hpp"

namespace Lanternfold::AppEvents {

void AppEventsExtension::RestartGame(IAppEvents& events, int sceneIndex) {
  events.TriggerGameWillRestart();
  Engyn::SceneManager::LoadScene(sceneIndex, Engyn::LoadSceneMode::Single);
}

void AppEventsExtension::RestartGame(IAppEvents& events, std::string_view sceneName) {
  events.TriggerGameWillRestart();
  Engyn::SceneManager::LoadScene(sceneName, Engyn::LoadSceneMode::Single);
}

}  // namespace Lanternfold::AppEvents
