#include "game/map/BoardModifier.hpp"

#include "game/shell/ui/TopBarView.hpp"

void BoardModifier::LoadBackground(BoardSceneController&, bool) {
  // Waits for the board screen's background loader.
}

void BoardModifier::UpdateLevelNumber(TopBarView& topBar, int32_t newLevel) {
  topBar.UpdateLevel(newLevel);
}
