/*
 * Destroys an object after a delay run as a coroutine, or at once if it is inactive.
 */
#include "game/shell/ui/AutoDestroy.hpp"

#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void AutoDestroy::StartCountdown(float time) {
  if (!GetSceneObject().ActiveInHierarchy()) {
    Engyn::Destroy(&GetSceneObject());
    // Nothing may be started on the object after it was given up.
    return;
  }
  StartCoroutine(Countdown(time));
}

Engyn::Routine AutoDestroy::Countdown(float time) {
  co_yield Engyn::WaitForSeconds{time};
  Engyn::Destroy(&GetSceneObject());
}
