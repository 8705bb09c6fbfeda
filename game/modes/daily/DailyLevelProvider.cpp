/*
 * Hands out the puzzle's own level whatever level number and index are asked.
 */
#include "game/modes/daily/DailyLevelProvider.hpp"

#include "game/model/DailyPuzzleModel.hpp"

std::shared_ptr<LevelModel> DailyLevelProvider::GetLevel(int32_t, int32_t) {
  return DailyPuzzleModel ? DailyPuzzleModel->LevelModel() : nullptr;
}
