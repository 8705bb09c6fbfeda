/*
 * Enters nine component classes of the board screen in the type registry that the caller passes
 * in: the screen's controller, the background loader, the tutorial manager and a set of popups and
 * panels. Each call stands alone and differs from the others only in its template argument;
 * nothing is stored here.
 */
#include "game/board/ui/BoardSceneTypes.hpp"

#include "game/board-screens/ui/CollectibleSpawner.hpp"
#include "game/board-screens/ui/LosePopupController.hpp"
#include "game/board-screens/ui/MessageSystemController.hpp"
#include "game/board-screens/ui/PowerUpButtonController.hpp"
#include "game/board-screens/ui/ReplayLevelPopup.hpp"
#include "game/board-screens/ui/ShareScreenShotHintPopupController.hpp"
#include "game/board-screens/ui/TimeLeftController.hpp"
#include "game/board/ui/BoardAnimator.hpp"
#include "game/board/ui/BoardBackgroundLoader.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/BoardTextFeedbackController.hpp"
#include "game/board/ui/ComboController.hpp"
#include "game/board/ui/GiantPanelController.hpp"
#include "game/board/ui/LetterSelector.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/collection/ui/GetAnimalPopupController.hpp"
#include "game/events/ui/GotItPopupController.hpp"
#include "game/features/ui/TriviaQuestionsPanelController.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/tutorials/ui/BoardTutorialManager.hpp"
#include "platform/engyn/anim/LegacyAnimation.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"

// An included header does not mean a registration here: Tile, ComboController, LetterSelector,
// BoardAnimator and BoardTextFeedbackController are included above but registered in
// RegisterBoardTypes.
void RegisterBoardSceneTypes(Engyn::TypeRegistry& registry) {
  // This class, BoardSceneController and GiantPanelController are registered in RegisterBoardTypes
  // as well, with the same arguments, so a change to one of these calls has to be made in both
  // functions.
  Engyn::RegisterComponent<BoardBackgroundLoader>(registry, 0, "game");
  Engyn::RegisterComponent<BoardSceneController>(registry, 0, "game");
  Engyn::RegisterComponent<BoardTutorialManager>(registry, 0, "game");
  Engyn::RegisterComponent<GetAnimalPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<GiantPanelController>(registry, 0, "game");
  Engyn::RegisterComponent<GotItPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<LosePopupController>(registry, 0, "game");
  Engyn::RegisterComponent<ShareScreenShotHintPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<TriviaQuestionsPanelController>(registry, 0, "game");
}
