/*
 * Makes the level editor's component classes known to the type registry it is given, one call per
 * class and with the same two arguments throughout.
 */
#include "game/level-editor/ui/LevelEditorUiTypes.hpp"

#include "game/level-editor/ui/BasicProgressBarController.hpp"
#include "game/level-editor/ui/BoardCellController.hpp"
#include "game/level-editor/ui/CollectibleButtonController.hpp"
#include "game/level-editor/ui/CollectiblesController.hpp"
#include "game/level-editor/ui/LevelEditorController.hpp"
#include "game/level-editor/ui/LevelEditorImportExportController.hpp"
#include "game/level-editor/ui/LevelEditorStatsController.hpp"
#include "game/level-editor/ui/RandomGenerationPanels.hpp"
#include "game/level-editor/ui/ToggleColorController.hpp"
#include "game/level-editor/ui/WordButtonController.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

void RegisterLevelEditorUiTypes(Engyn::TypeRegistry& registry) {
  // The class is a template argument, which is why the headers above bring in full definitions and
  // not just forward declarations. A new editor component needs both its include and its line
  // here.
  Engyn::RegisterComponent<BoardCellController>(registry, 0, "game");
  Engyn::RegisterComponent<WordButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<ToggleColorController>(registry, 0, "game");
  // The three random generation panels share one header but are separate component classes, so
  // each is registered by itself.
  Engyn::RegisterComponent<RandomLayoutController>(registry, 0, "game");
  Engyn::RegisterComponent<RandomMasterWordController>(registry, 0, "game");
  Engyn::RegisterComponent<RandomSelectedWordsController>(registry, 0, "game");
  Engyn::RegisterComponent<LevelEditorStatsController>(registry, 0, "game");
  // This class lives in the LevelEditor namespace, unlike the other components listed here, and
  // must be qualified.
  Engyn::RegisterComponent<LevelEditor::BasicProgressBarController>(registry, 0, "game");
  Engyn::RegisterComponent<CollectibleButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<CollectiblesController>(registry, 0, "game");
  Engyn::RegisterComponent<LevelEditorController>(registry, 0, "game");
  Engyn::RegisterComponent<LevelEditorImportExportController>(registry, 0, "game");
}
