#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/core/Vector2Int.hpp"
#include "platform/engyn/scene/Ref.hpp"

class LevelModel;
class TileState;

// The record of a level entered: per variant its bonus words and which reward tiles were taken,
// and whether the level's end reward was given. Variants stay in the order they were added.
class FinishedLevelModel : public Engyn::Object {
 public:
  using Grid = std::vector<std::vector<bool>>;
  template <class T>
  using ByVariant = std::vector<std::pair<int32_t, T>>;

  FinishedLevelModel(int32_t rows, int32_t columns, int32_t subLevelIndex);
  FinishedLevelModel(ByVariant<std::vector<std::string>> bonusWords, ByVariant<Grid> obtainedRewards,
                     bool rewardObtained);

  // The variant's grid becomes an all-false rows × columns grid.
  void CreateObtainedRewardsBoard(int32_t rows, int32_t columns, int32_t subLevelIndex);
  // With a grid of the level's size (every row), disables the items of the tiles marked taken;
  // otherwise replaces the grid with an empty one of the level's size.
  void LoadObtainedRewards(const std::vector<std::vector<Engyn::Ref<TileState>>>& board,
                           const LevelModel& level);
  // The stored list itself (made empty when missing): the board appends to it.
  std::vector<std::string>& GetBonusWordsForLevel(int32_t subLevelIndex);
  // x the row, y the column; nothing outside the variant's grid.
  void SetObtainedRewardForTile(Engyn::Vector2Int tile, int32_t subLevelIndex, bool value);

  const ByVariant<std::vector<std::string>>& BonusWordsFoundCollection() const { return _bonusWords; }
  const ByVariant<Grid>& ObtainedRewardsCollection() const { return _obtainedRewards; }
  const Grid* GetObtainedRewards(int32_t subLevelIndex) const;
  bool RewardObtained = false;

 private:
  Grid* FindGrid(int32_t subLevelIndex);
  ByVariant<std::vector<std::string>> _bonusWords;
  ByVariant<Grid> _obtainedRewards;
};
