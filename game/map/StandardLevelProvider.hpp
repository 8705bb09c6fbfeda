#pragma once
#include "game/map/LevelProvider.hpp"
#include "platform/engyn/core/Object.hpp"

// The campaign's levels. Until the campaign's handlers are built it answers neutrally: level 1
// next, no level model, variant 0, each level a chapter of its own, no rewarding levels.
class StandardLevelProvider : public Engyn::Object, public LevelProvider {
 public:
  int32_t NextLevel() const override { return 1; }
  std::shared_ptr<LevelModel> GetLevel(int32_t, int32_t) override { return nullptr; }
  int32_t GetNextModelIndexToPlay(int32_t, int32_t) override { return 0; }
  std::pair<int32_t, int32_t> GetFirstAndLastLevelInChapter(int32_t currentLevel) override {
    return {currentLevel, currentLevel};
  }
  std::vector<int32_t> GetLevelsWithRewards(int32_t, int32_t) override { return {}; }
};
