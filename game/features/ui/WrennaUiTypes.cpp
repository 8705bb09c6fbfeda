/*
 * Registers the ten scene component types of the feature's interface with the type registry, all
 * under the same "game" argument. One call covers the popup, its tutorial panel, the state and
 * progress controllers and the end-of-level icon.
 */
#include "game/features/ui/WrennaUiTypes.hpp"

#include "game/features/ui/WrennaEndLevelInfoIconController.hpp"
#include "game/features/ui/WrennaFeatureAnimalAnimationController.hpp"
#include "game/features/ui/WrennaFeatureStateComponentController.hpp"
#include "game/features/ui/WrennaFeatureUIMilestoneProgressComponentController.hpp"
#include "game/features/ui/WrennaFeatureUIModifiers.hpp"
#include "game/features/ui/WrennaFeatureUIProgressComponentController.hpp"
#include "game/features/ui/WrennaPopupController.hpp"
#include "game/features/ui/WrennaTutorialController.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

// A further component type needs its own line here, and its header included above so that the
// template sees the complete type.
void RegisterWrennaUiTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<WrennaPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<WrennaTutorialController>(registry, 0, "game");
  Engyn::RegisterComponent<WrennaFeatureAnimalAnimationController>(registry, 0, "game");
  // This type and the next two have no include named after them; their declarations come through
  // one of the other headers, so an include that looks unused may be needed here.
  Engyn::RegisterComponent<WrennaFeatureUIStateController>(registry, 0, "game");
  Engyn::RegisterComponent<WrennaFeatureUIProgressController>(registry, 0, "game");
  Engyn::RegisterComponent<WrennaFeatureUIMilestoneProgressController>(registry, 0, "game");
  // The three types from here on differ from the previous three only by "Component" in their
  // names; they are separate types and each needs its own registration.
  Engyn::RegisterComponent<WrennaFeatureStateComponentController>(registry, 0, "game");
  Engyn::RegisterComponent<WrennaFeatureUIProgressComponentController>(registry, 0, "game");
  Engyn::RegisterComponent<WrennaFeatureUIMilestoneProgressComponentController>(registry, 0, "game");
  Engyn::RegisterComponent<WrennaEndLevelInfoIconController>(registry, 0, "game");
}
