#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/model/LevelModel.hpp"

// The levels of one content tab: each level number with its variants, and the shared data of its
// first variant. A variant is built from its dictionary when first asked for: a start needs the
// count and a few levels, not every board of the tab.
class LevelModelCollection : public Engyn::Object {
 public:
  // From a tab's content, whose values are level dictionaries (the keys are not used). The
  // dictionaries are kept, not copied.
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

  // Every variant of every number, those not built yet built now.
  const std::map<int32_t, std::vector<std::shared_ptr<LevelModel>>>& Levels() const;

 private:
  using Variants = std::vector<std::shared_ptr<LevelModel>>;
  // Variant `index` of the number, built with the first variant's shared data.
  const std::shared_ptr<LevelModel>& Variant(int32_t level, Variants& variants, size_t index) const;

  // Built variants; a null entry is not built yet. Mutable: building on first use is not a change
  // a reader can see.
  mutable std::map<int32_t, Variants> _levels;
  std::map<int32_t, std::vector<Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>>> _data;
  LevelModel::ChecksToDo _checks;
};
