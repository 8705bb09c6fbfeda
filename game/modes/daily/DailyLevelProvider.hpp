#pragma once
#include <memory>

#include "game/modes/DefaultLevelProvider.hpp"

class DailyPuzzleModel;

// The level of one daily puzzle: it has no next level, and every ask gives the puzzle's one level.
class DailyLevelProvider : public DefaultLevelProvider {
 public:
  explicit DailyLevelProvider(std::shared_ptr<::DailyPuzzleModel> dailyPuzzleModel)
      : DailyPuzzleModel(std::move(dailyPuzzleModel)) {}

  int32_t NextLevel() const override { return -1; }
  // None without a puzzle.
  std::shared_ptr<LevelModel> GetLevel(int32_t currentLevel, int32_t currentLevelModelIndex) override;

  std::shared_ptr<::DailyPuzzleModel> DailyPuzzleModel;
};
