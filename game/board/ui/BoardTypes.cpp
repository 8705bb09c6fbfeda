#include "game/board/ui/BoardTypes.hpp"

#include "game/board/ui/ComboController.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

void RegisterBoardTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<ComboController>(registry, 0, "game");
}
