#include "game/board/ui/BoardSceneTypes.hpp"

#include "game/board-screens/ui/CollectibleSpawner.hpp"
#include "game/board-screens/ui/MessageSystemController.hpp"
#include "game/board-screens/ui/PowerUpButtonController.hpp"
#include "game/board-screens/ui/TimeLeftController.hpp"
#include "game/board/ui/BoardBackgroundLoader.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "platform/engyn/anim/LegacyAnimation.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/ui/Image.hpp"

void RegisterBoardSceneTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<BoardBackgroundLoader>(registry, 0, "game");
  Engyn::RegisterComponent<BoardSceneController>(registry, 0, "game");
}
