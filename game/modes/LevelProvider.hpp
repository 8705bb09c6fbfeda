#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class LevelModel;

// The levels of a way of playing: which comes next, its variants, its chapters and which still
// give a reward. The map centres on `NextLevel`, the board marks a level below it as a repeat.
class LevelProvider {
 public:
  virtual ~LevelProvider() = default;

  virtual int32_t NextLevel() const = 0;
  // None when the mode has no such level or variant.
  virtual std::shared_ptr<LevelModel> GetLevel(int32_t currentLevel, int32_t currentLevelModelIndex) = 0;
  // The variant to play when the level is replayed.
  virtual int32_t GetNextModelIndexToPlay(int32_t currentLevel, int32_t currentLevelModelIndex) = 0;
  // The first and the last level of the chapter around a level.
  virtual std::pair<int32_t, int32_t> GetFirstAndLastLevelInChapter(int32_t currentLevel) = 0;
  // Ascending: the levels from `fromLevelId` to `toLevelId` that still give a reward.
  virtual std::vector<int32_t> GetLevelsWithRewards(int32_t fromLevelId, int32_t toLevelId) = 0;
};
