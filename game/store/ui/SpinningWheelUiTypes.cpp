/*
 * Registers the wheel's scene component types, one call per type, with the registry the caller
 * passes in, and keeps nothing itself.
 */
#include "game/store/ui/SpinningWheelUiTypes.hpp"

#include "game/store/ui/SpinningWheelController.hpp"
#include "game/store/ui/SpinningWheelParts.hpp"
#include "game/store/ui/SpinningWheelPopupController.hpp"
#include "game/store/ui/SpinningWheelTheWheelController.hpp"
#include "game/store/ui/SpinningWheelUIState.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

void RegisterSpinningWheelUiTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<SpinningWheelController>(registry, 0, "game");
  Engyn::RegisterComponent<SpinningWheelTheWheelController>(registry, 0, "game");
  Engyn::RegisterComponent<SpinningWheelPieController>(registry, 0, "game");
  Engyn::RegisterComponent<SpinningWheelPieThemeController>(registry, 0, "game");
  Engyn::RegisterComponent<SpinningWheelLightController>(registry, 0, "game");
  Engyn::RegisterComponent<SpinningWheelThemeController>(registry, 0, "game");
  Engyn::RegisterComponent<SpinningWheelRewardController>(registry, 0, "game");
  Engyn::RegisterComponent<SpinningWheelPopupController>(registry, 0, "game");
  // This type and the next work as a pair: the controller searches its children for the state
  // component's interface and hands each match the new state. A template that switches parts by
  // state needs both registered.
  Engyn::RegisterComponent<SpinningWheelUIStateController>(registry, 0, "game");
  Engyn::RegisterComponent<SpinningWheelStateComponentController>(registry, 0, "game");
}
