#pragma once
#include <cstdint>

class GameModel;
class PlayerModel;

// Unlock checks that compare the highest level over all languages with a configured level.
class PlayerModelExtension {
 public:
  // The global "daily_puzzle_unlock_level".
  static int32_t GetDailyPuzzleUnlockLevel(const PlayerModel& playerModel, const GameModel& gameModel);
  static bool IsDailyPuzzleUnlocked(const PlayerModel& playerModel, const GameModel& gameModel);
  // The tutorial global "region_list_unlock_level".
  static int32_t GetCollectionUnlockLevel(const PlayerModel& playerModel, const GameModel& gameModel);
  static bool IsCollectionUnlocked(const PlayerModel& playerModel, const GameModel& gameModel);
};
