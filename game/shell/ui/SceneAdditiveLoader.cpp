/*
 * Loads one more scene beside those already open when the component starts.
 */
#include "game/shell/ui/SceneAdditiveLoader.hpp"

#include "platform/engyn/scene/SceneManager.hpp"

void SceneAdditiveLoader::Start() {
  // Additive mode keeps the current scenes, this loader's own included.
  Engyn::SceneManager::LoadScene(_sceneName, Engyn::LoadSceneMode::Additive);
}
