/*
 * Enters the classes that make up the playing board in the type registry passed in: tiles, the
 * combo display, text feedback, hints, the background, the screen's controller and the letter
 * input with its line and word preview. The calls share the same two plain arguments and keep no
 * state here, so the registry is the only thing this code changes.
 */
#include "game/board/ui/BoardTypes.hpp"

#include "game/board-screens/ui/TextFeedbackController.hpp"
#include "game/board/ui/BoardAnimator.hpp"
#include "game/board/ui/BoardBackgroundLoader.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/BoardTextFeedbackController.hpp"
#include "game/board/ui/ComboColorController.hpp"
#include "game/board/ui/ComboController.hpp"
#include "game/board/ui/ComboFxController.hpp"
#include "game/board/ui/ComboMessagesController.hpp"
#include "game/board/ui/ComboScoreAnimator.hpp"
#include "game/board/ui/ComboScoreController.hpp"
#include "game/board/ui/GiantPanelController.hpp"
#include "game/board/ui/HintArrowController.hpp"
#include "game/board/ui/LetterBox.hpp"
#include "game/board/ui/LetterBoxAnimator.hpp"
#include "game/board/ui/LetterCreator.hpp"
#include "game/board/ui/LetterSelector.hpp"
#include "game/board/ui/LetterSelectorAnimator.hpp"
#include "game/board/ui/LineDrawer.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/board/ui/TravelPointsComboParticleController.hpp"
#include "game/board/ui/TravelingComboScore.hpp"
#include "game/board/ui/TravelingEventPoints.hpp"
#include "game/board/ui/WordPreview.hpp"
#include "platform/engyn/anim/LegacyAnimation.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"

// A new board component needs two edits in this file: its header among the includes, so that the
// template sees the whole class, and a call in this function.
void RegisterBoardTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<Tile>(registry, 0, "game");
  Engyn::RegisterComponent<ComboController>(registry, 0, "game");
  Engyn::RegisterComponent<ComboScoreController>(registry, 0, "game");
  Engyn::RegisterComponent<ComboScoreAnimator>(registry, 0, "game");
  Engyn::RegisterComponent<ComboFxController>(registry, 0, "game");
  Engyn::RegisterComponent<ComboColorController>(registry, 0, "game");
  Engyn::RegisterComponent<ComboMessagesController>(registry, 0, "game");
  Engyn::RegisterComponent<TravelPointsComboParticleController>(registry, 0, "game");
  Engyn::RegisterComponent<TravelingComboScore>(registry, 0, "game");
  Engyn::RegisterComponent<TravelingEventPoints>(registry, 0, "game");
  Engyn::RegisterComponent<BoardAnimator>(registry, 0, "game");
  // The TextFeedbackController that this component refers to in its Fields has its header included
  // above, but is not registered by this function.
  Engyn::RegisterComponent<BoardTextFeedbackController>(registry, 0, "game");
  Engyn::RegisterComponent<HintArrowController>(registry, 0, "game");
  // Also registered by RegisterBoardSceneTypes, as are BoardSceneController and
  // GiantPanelController below; keep the arguments of both places the same.
  Engyn::RegisterComponent<BoardBackgroundLoader>(registry, 0, "game");
  Engyn::RegisterComponent<BoardSceneController>(registry, 0, "game");
  Engyn::RegisterComponent<GiantPanelController>(registry, 0, "game");
  // The selector and the letter box each have their animator as a component of its own, registered
  // separately.
  Engyn::RegisterComponent<LetterSelector>(registry, 0, "game");
  Engyn::RegisterComponent<LetterSelectorAnimator>(registry, 0, "game");
  Engyn::RegisterComponent<LetterCreator>(registry, 0, "game");
  Engyn::RegisterComponent<LetterBox>(registry, 0, "game");
  Engyn::RegisterComponent<LetterBoxAnimator>(registry, 0, "game");
  Engyn::RegisterComponent<LineDrawer>(registry, 0, "game");
  Engyn::RegisterComponent<WordPreview>(registry, 0, "game");
}
