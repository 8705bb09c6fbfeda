#pragma once
#include <cstdint>

// What the map shows the player once: the unlock animations still to play and the place in the
// shuffled round of level backgrounds.
struct PlayerDisplayState {
  bool MustDisplayMultiPlayerUnlockAnimation = false;
  bool MustDisplayDailyUnlockAnimation = false;
  bool MustDisplayCollectionUnlockAnimation = false;
  int32_t CurrentRandomBackgroundIndex = 0;
  int32_t CurrentRandomBackgroundCount = 0;
};
