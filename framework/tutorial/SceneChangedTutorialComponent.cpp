/*
 * Waits for a change of the active scene by subscribing in Start and dropping the subscription in
 * Reset. The engine's event arrives with scene objects, which are reduced to their names and
 * compared with the configured ones.
 */
#include "framework/tutorial/SceneChangedTutorialComponent.hpp"

#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneManager.hpp"

namespace Lanternfold::Tutorial {

void SceneChangedTutorialComponent::Start() {
  _completed = false;
  _subscription =
      Engyn::SceneManager::ActiveSceneChanged().Subscribe(Engyn::Action<Engyn::Scene&, Engyn::Scene&>::Bind(
          this, &SceneChangedTutorialComponent::OnSceneChanged));
}

void SceneChangedTutorialComponent::Reset() {
  _completed = false;
  _subscription.Reset();
}

void SceneChangedTutorialComponent::OnSceneChanged(Engyn::Scene& previous, Engyn::Scene& next) {
  OnActiveSceneChanged(previous.Name(), next.Name());
}

// With old scene "Menu" and no new scene, "Menu" to "Level" completes and "Shop" to "Level" is
// ignored. Having neither name throws, but only once a scene change arrives, not in Start. A later
// change that does not match leaves a completed component completed.
void SceneChangedTutorialComponent::OnActiveSceneChanged(const std::string& previous,
                                                         const std::string& next) {
  const bool hasOld = !_oldScene.SceneName.empty();
  const bool hasNew = !_newScene.SceneName.empty();
  if (hasOld && _oldScene.SceneName != previous) return;
  if (!hasOld && !hasNew)
    throw Engyn::InvalidOperationError("You need at least one scene name for this to work");
  if (hasNew && _newScene.SceneName != next) return;
  _completed = true;
}

}  // namespace Lanternfold::Tutorial
