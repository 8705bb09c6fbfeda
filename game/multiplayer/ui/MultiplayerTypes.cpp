#include "game/multiplayer/ui/MultiplayerTypes.hpp"

#include "game/multiplayer/ui/MultiplayerLobbyController.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

void RegisterMultiplayerTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<MultiplayerLobbyController>(registry, 0, "game");
}
