/*
 * Asks the manager which of three states the wheel popup is in and passes that state to the
 * components under the controller, each of which shows or hides its own scene object.
 */
#include "game/store/ui/SpinningWheelUIState.hpp"

#include "game/store/ISpinningWheelManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

SpinningWheelVisualState SpinningWheelUIHelper::GetVisualState(const SpinningWheelTheme& theme,
                                                               ISpinningWheelManager& manager) {
  if (manager.CanSpin(theme)) return SpinningWheelVisualState::READY_TO_SPIN;
  if (manager.CanWatchAd()) return SpinningWheelVisualState::WATCH_AD_TO_SPIN;
  return SpinningWheelVisualState::NO_MORE_SPINS;
}

void SpinningWheelUIStateController::ModifyVisuals(SpinningWheelVisualState state) {
  for (const auto& child :
       GetSceneObject().GetComponentsInChildren<ISpinningWheelStateComponentController>(true))
    child->UpdateVisualState(state);
}

void SpinningWheelStateComponentController::UpdateVisualState(SpinningWheelVisualState state) {
  // The set is filled from the template's list on the first update only, so later changes to
  // _activeStates are not seen. An empty list hides the object in every state.
  if (!_initialized) {
    _activeStatesSet = std::set<int32_t>(_activeStates.begin(), _activeStates.end());
    _initialized = true;
  }
  GetSceneObject().SetActive(_activeStatesSet.contains(static_cast<int32_t>(state)));
}
