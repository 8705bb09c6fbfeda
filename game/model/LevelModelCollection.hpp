#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/model/LevelModel.hpp"

// The levels of one content tab: each level number with its variants, and the shared data of its
// first variant.
class LevelModelCollection : public Engyn::Object {
 public:
  // From a tab's content, whose values are level dictionaries (the keys are not used).
  explicit LevelModelCollection(const Lanternfold::Attributes::AttrDic& levelsInfo,
                                const LevelModel::ChecksToDo& checks = {});

  // None for a number without variants; the index clamped to the variants present.
  std::shared_ptr<LevelModel> GetLevel(int32_t level, int32_t modelIndex) const;
  // The next variant, wrapping to 0; 0 for an absent number.
  int32_t GetNextModelIndexToPlay(int32_t level, int32_t currentIndex) const;
  std::shared_ptr<LevelModelShared> GetLevelBaseData(int32_t level) const;
  int32_t GetNumOfLevels() const { return static_cast<int32_t>(_levels.size()); }
  // Walking from `level` up (from level − 1 down) while the numbers are present; −1 when the walk
  // meets a missing number first.
  int32_t GetNextLevelWithReward(int32_t level) const;
  int32_t GetPreviousLevelWithReward(int32_t level) const;

  const std::map<int32_t, std::vector<std::shared_ptr<LevelModel>>>& Levels() const { return _levels; }

 private:
  std::map<int32_t, std::vector<std::shared_ptr<LevelModel>>> _levels;
  std::map<int32_t, std::shared_ptr<LevelModelShared>> _sharedData;
};
