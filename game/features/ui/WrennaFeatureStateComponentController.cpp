/*
 * Switches its object on or off by looking the state up in a set.
 */
#include "game/features/ui/WrennaFeatureStateComponentController.hpp"

#include "platform/engyn/scene/SceneObject.hpp"

void WrennaFeatureStateComponentController::UpdateVisualState(WrennaFeatureVisualState state) {
  // Built at the first update and again after SetActiveStates; an empty list hides the object in
  // every state.
  if (!_built) {
    _states = std::set<int32_t>(_activeStates.begin(), _activeStates.end());
    _built = true;
  }
  GetSceneObject().SetActive(_states.contains(static_cast<int32_t>(state)));
}
