/*
 * Enters the piggy bank's ten component classes in the type registry with one call. The fields and
 * methods each class exposes by name are described in the class itself, through its Fields and
 * Methods templates where it has them.
 */
#include "game/store/ui/PiggyBankUiTypes.hpp"

#include "game/store/ui/PiggyBankFreeController.hpp"
#include "game/store/ui/PiggyBankFreeProgressComponentController.hpp"
#include "game/store/ui/PiggyBankMainAnimationController.hpp"
#include "game/store/ui/PiggyBankPopupController.hpp"
#include "game/store/ui/PiggyBankPopupTutorialController.hpp"
#include "game/store/ui/PiggyBankUIParts.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

// A new piggy-bank component needs its header included above and its own line here, with the same
// 0 and "game" as the others.
void RegisterPiggyBankUiTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<PiggyBankPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<PiggyBankPopupTutorialController>(registry, 0, "game");
  Engyn::RegisterComponent<PiggyBankFreeController>(registry, 0, "game");
  Engyn::RegisterComponent<PiggyBankFreeProgressComponentController>(registry, 0, "game");
  Engyn::RegisterComponent<PiggyBankMainAnimationController>(registry, 0, "game");
  Engyn::RegisterComponent<PiggyBankUIStateController>(registry, 0, "game");
  Engyn::RegisterComponent<PiggyBankUIProgressController>(registry, 0, "game");
  Engyn::RegisterComponent<PiggyBankStateComponentController>(registry, 0, "game");
  // Registered in its own right although it derives from the state component, since templates use
  // it as a separate class.
  Engyn::RegisterComponent<PiggyBankStateDescriptionController>(registry, 0, "game");
  Engyn::RegisterComponent<PiggyBankProgressComponentController>(registry, 0, "game");
}
