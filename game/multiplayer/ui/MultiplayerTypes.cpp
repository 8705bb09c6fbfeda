/*
 * Enters the duel's component classes in the engine's type registry, one explicit call for each
 * class. Nothing is discovered by itself here: a further component needs both its header above and
 * a line in the function. The calls differ only in the class, as all pass the same registry, 0 and
 * "game", and none uses the result of another. PointsHandler and SliderHandler have no entry,
 * being plain classes that do not derive from Behaviour and are built and stepped by their owner.
 */
#include "game/multiplayer/ui/MultiplayerTypes.hpp"

#include "game/multiplayer/ui/BlockListButtonController.hpp"
#include "game/multiplayer/ui/BlockListCellController.hpp"
#include "game/multiplayer/ui/BlockListListController.hpp"
#include "game/multiplayer/ui/BlockListViewController.hpp"
#include "game/multiplayer/ui/FriendlyMatchErrorPopupController.hpp"
#include "game/multiplayer/ui/FriendlyMatchPopupController.hpp"
#include "game/multiplayer/ui/MilestoneCellController.hpp"
#include "game/multiplayer/ui/MilestonesListController.hpp"
#include "game/multiplayer/ui/MilestonesPopupController.hpp"
#include "game/multiplayer/ui/MultiplayerChestController.hpp"
#include "game/multiplayer/ui/MultiplayerComboController.hpp"
#include "game/multiplayer/ui/MultiplayerEndLevelPopupController.hpp"
#include "game/multiplayer/ui/MultiplayerFriendCellController.hpp"
#include "game/multiplayer/ui/MultiplayerFriendsController.hpp"
#include "game/multiplayer/ui/MultiplayerFriendsListController.hpp"
#include "game/multiplayer/ui/MultiplayerIngameController.hpp"
#include "game/multiplayer/ui/MultiplayerIngamePanelController.hpp"
#include "game/multiplayer/ui/MultiplayerLobbyController.hpp"
#include "game/multiplayer/ui/MultiplayerMilestoneController.hpp"
#include "game/multiplayer/ui/MultiplayerPortraitController.hpp"
#include "game/multiplayer/ui/MultiplayerScoreController.hpp"
#include "game/multiplayer/ui/MultiplayerTutorialPopupController.hpp"
#include "game/multiplayer/ui/RotatingGameObject.hpp"
#include "game/multiplayer/ui/RouletteController.hpp"
#include "game/multiplayer/ui/TrophiesParticleController.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

// The header only forward-declares the registry, so a caller can pass it on without including the
// component headers; the full list of classes is needed here alone, where each one is a template
// argument.
void RegisterMultiplayerTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<MilestoneCellController>(registry, 0, "game");
  Engyn::RegisterComponent<MilestonesListController>(registry, 0, "game");
  Engyn::RegisterComponent<MilestonesPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<MultiplayerChestController>(registry, 0, "game");
  Engyn::RegisterComponent<MultiplayerComboController>(registry, 0, "game");
  Engyn::RegisterComponent<MultiplayerEndLevelPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<MultiplayerIngameController>(registry, 0, "game");
  Engyn::RegisterComponent<MultiplayerIngamePanelController>(registry, 0, "game");
  Engyn::RegisterComponent<FriendlyMatchErrorPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<FriendlyMatchPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<MultiplayerLobbyController>(registry, 0, "game");
  Engyn::RegisterComponent<RotatingGameObject>(registry, 0, "game");
  Engyn::RegisterComponent<RouletteController>(registry, 0, "game");
  Engyn::RegisterComponent<MultiplayerMilestoneController>(registry, 0, "game");
  Engyn::RegisterComponent<MultiplayerPortraitController>(registry, 0, "game");
  Engyn::RegisterComponent<MultiplayerScoreController>(registry, 0, "game");
  // A view controller rather than a direct Behaviour, yet registered in the same way. Its
  // LoadPrefab asks the resources for this very class by template name.
  Engyn::RegisterComponent<MultiplayerTutorialPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<TrophiesParticleController>(registry, 0, "game");
  Engyn::RegisterComponent<BlockListButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<BlockListCellController>(registry, 0, "game");
  Engyn::RegisterComponent<BlockListListController>(registry, 0, "game");
  Engyn::RegisterComponent<BlockListViewController>(registry, 0, "game");
  Engyn::RegisterComponent<MultiplayerFriendCellController>(registry, 0, "game");
  Engyn::RegisterComponent<MultiplayerFriendsController>(registry, 0, "game");
  Engyn::RegisterComponent<MultiplayerFriendsListController>(registry, 0, "game");
}
