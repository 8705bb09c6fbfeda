#include "game/multiplayer/ui/MultiplayerTypes.hpp"

#include "game/multiplayer/ui/MultiplayerComboController.hpp"
#include "game/multiplayer/ui/MultiplayerEndLevelPopupController.hpp"
#include "game/multiplayer/ui/MultiplayerIngameController.hpp"
#include "game/multiplayer/ui/MultiplayerIngamePanelController.hpp"
#include "game/multiplayer/ui/MultiplayerLobbyController.hpp"
#include "game/multiplayer/ui/MultiplayerPortraitController.hpp"
#include "game/multiplayer/ui/MultiplayerScoreController.hpp"
#include "game/multiplayer/ui/MultiplayerTutorialPopupController.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

void RegisterMultiplayerTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<MultiplayerComboController>(registry, 0, "game");
  Engyn::RegisterComponent<MultiplayerEndLevelPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<MultiplayerIngameController>(registry, 0, "game");
  Engyn::RegisterComponent<MultiplayerIngamePanelController>(registry, 0, "game");
  Engyn::RegisterComponent<MultiplayerLobbyController>(registry, 0, "game");
  Engyn::RegisterComponent<MultiplayerPortraitController>(registry, 0, "game");
  Engyn::RegisterComponent<MultiplayerScoreController>(registry, 0, "game");
  Engyn::RegisterComponent<MultiplayerTutorialPopupController>(registry, 0, "game");
}
