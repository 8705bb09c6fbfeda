/*
 * Enters the tutorials' scene components into the type registry it is given, all under the tag
 * "game". It is a flat run of template calls, one per class, with no branches and no state of its
 * own. The component headers are included here because each call is instantiated on a class that
 * has to be declared first. Callers need just the small header, which forward declares the
 * registry.
 */
#include "game/tutorials/ui/TutorialsUiTypes.hpp"

#include "game/tutorials/ui/BoardTutorialManager.hpp"
#include "game/tutorials/ui/BonusWordTutorial.hpp"
#include "game/tutorials/ui/CalendarPopupTutorialController.hpp"
#include "game/tutorials/ui/CoinsWordTutorial.hpp"
#include "game/tutorials/ui/CollectibleTutorialOnFirstFail.hpp"
#include "game/tutorials/ui/DailyPuzzleTutorial.hpp"
#include "game/tutorials/ui/FirstLevelTutorialStep.hpp"
#include "game/tutorials/ui/GUITutorialController.hpp"
#include "game/tutorials/ui/ScoreTutorialPopupController.hpp"
#include "game/tutorials/ui/SelectLetterTutorialStep.hpp"
#include "game/tutorials/ui/SimpleTutorialSteps.hpp"
#include "game/tutorials/ui/SpecialTileTutorial.hpp"
#include "game/tutorials/ui/TournamentTutorialPopupController.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

// A new tutorial component needs two edits here: its header among the includes and its own call
// below. WordGuide and the trigger conditions are not in the list, since they are plain C++
// helpers and not scene components.
void RegisterTutorialsUiTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<BoardTutorialManager>(registry, 0, "game");
  Engyn::RegisterComponent<EmptyTutorialStep>(registry, 0, "game");
  Engyn::RegisterComponent<SimpleArrowButtonClickTutorialStep>(registry, 0, "game");
  Engyn::RegisterComponent<HintAndShuffleTutorialStep>(registry, 0, "game");
  Engyn::RegisterComponent<RemainingTriesTutorialStep>(registry, 0, "game");
  Engyn::RegisterComponent<SelectLetterTutorialStep>(registry, 0, "game");
  Engyn::RegisterComponent<FirstLevelTutorialStep>(registry, 0, "game");
  Engyn::RegisterComponent<SpecialTileTutorial>(registry, 0, "game");
  Engyn::RegisterComponent<CollectibleTutorialOnFirstFail>(registry, 0, "game");
  Engyn::RegisterComponent<CoinsWordTutorial>(registry, 0, "game");
  Engyn::RegisterComponent<BonusWordTutorial>(registry, 0, "game");
  Engyn::RegisterComponent<DailyPuzzleTutorial>(registry, 0, "game");
  Engyn::RegisterComponent<ScoreTutorialPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<CalendarPopupTutorialController>(registry, 0, "game");
  Engyn::RegisterComponent<TournamentTutorialPopupController>(registry, 0, "game");
  // The GUI pieces are registered one by one as well. Naming GUITutorialController does not bring
  // in the text, arrow, button, highlight and full-screen classes that follow it.
  Engyn::RegisterComponent<GUITutorialController>(registry, 0, "game");
  Engyn::RegisterComponent<GUITutorialText>(registry, 0, "game");
  Engyn::RegisterComponent<GUITutorialTextWithButton>(registry, 0, "game");
  Engyn::RegisterComponent<GUITutorialArrow>(registry, 0, "game");
  Engyn::RegisterComponent<GUITutorialButton>(registry, 0, "game");
  Engyn::RegisterComponent<GUITutorialButtonWithCanvas>(registry, 0, "game");
  Engyn::RegisterComponent<GUITutorialHighlightObject>(registry, 0, "game");
  Engyn::RegisterComponent<GUITutorialFullScreenClickable>(registry, 0, "game");
}
