#pragma once
#include <cstdint>

class BoardModifier;
class BoardSceneController;
class IBoardTopBar;

// What a mode's board modifier does on the board screen and its top bar.
class BoardModifierView {
 public:
  // Loads the background the modifier asks for (the screen's current level's, or the next random
  // one) through the screen's background loader and keeps its name in the modifier. The board
  // screen loads its background itself and does not call it.
  static void LoadBackground(BoardModifier& modifier, BoardSceneController& boardScene, bool isNewLevel);
  // Called by the board controller when the level is loaded: the top bar shows the level's
  // number, or the random level's label.
  static void UpdateLevelNumber(const BoardModifier& modifier, IBoardTopBar& topBar, int32_t newLevel);
};
