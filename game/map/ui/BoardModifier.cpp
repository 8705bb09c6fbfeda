/*
 * Loads the background of the board scene's current level and keeps its texture, and hands a new
 * level number to the top bar.
 */
#include "game/map/BoardModifier.hpp"

#include "game/board/ui/BoardBackgroundLoader.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/model/LevelModel.hpp"
#include "game/shell/ui/TopBarView.hpp"

BoardModifier::~BoardModifier() = default;

void BoardModifier::LoadBackground(BoardSceneController& boardScene, bool) {
  Engyn::Ref<BoardBackgroundLoader> loader = boardScene.BackgroundLoader();
  auto level = boardScene.GetCurrentLevelModel();
  if (!loader || !level) return;
  loader->LoadLevelBackground(level->Level());
  // Must follow the load call, as it takes whichever texture the loader holds now.
  SetLevelBackground(loader->LoadedTexture());
}

void BoardModifier::UpdateLevelNumber(TopBarView& topBar, int32_t newLevel) {
  topBar.UpdateLevel(newLevel);
}
