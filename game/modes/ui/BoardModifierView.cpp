/*
 * Applies a board modifier's choices to the screen: the background through the scene's loader, the
 * level label through the top bar. Both choose between a random variant and one taken from the
 * level.
 */
#include "game/modes/ui/BoardModifierView.hpp"

#include "game/board/ui/BoardBackgroundLoader.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/IBoardTopBar.hpp"
#include "game/model/LevelModel.hpp"
#include "game/modes/BoardModifier.hpp"

void BoardModifierView::LoadBackground(BoardModifier& modifier, BoardSceneController& boardScene,
                                       bool isNewLevel) {
  Engyn::Ref<BoardBackgroundLoader> loader = boardScene.BackgroundLoader();
  if (!loader) return;
  if (modifier.Background() == BoardModifier::BackgroundKind::Random) {
    loader->LoadRandomLevelBackground(isNewLevel);
  } else {
    auto level = boardScene.GetCurrentLevelModel();
    // Without a current level there is no number to load by, and the modifier keeps its earlier
    // background.
    if (!level) return;
    loader->LoadLevelBackground(level->Level());
  }
  // Read after the load, so the modifier records what the loader then reports.
  modifier.SetLevelBackground(loader->LoadedTexture());
}

void BoardModifierView::UpdateLevelNumber(const BoardModifier& modifier, IBoardTopBar& topBar,
                                          int32_t newLevel) {
  if (modifier.LevelLabel() == BoardModifier::LevelLabelKind::Random) {
    topBar.UpdateLevelRandom();
  } else {
    topBar.UpdateLevel(newLevel);
  }
}
