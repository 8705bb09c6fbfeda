#pragma once
#include "game/modes/LevelProvider.hpp"

// The base of the providers of modes without variants, chapters or level rewards: variant 0, the
// chapter 0 to 0, no rewarding levels. The next level and the level model stay the mode's.
class DefaultLevelProvider : public LevelProvider {
 public:
  int32_t GetNextModelIndexToPlay(int32_t, int32_t) override { return 0; }
  std::pair<int32_t, int32_t> GetFirstAndLastLevelInChapter(int32_t) override { return {0, 0}; }
  std::vector<int32_t> GetLevelsWithRewards(int32_t, int32_t) override { return {}; }
};
