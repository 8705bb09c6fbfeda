/*
 * Keeps what was found in a level, split by variant index, in small lists searched from the front.
 * Lookups by index share one private search, and writers replace a variant's grid in place, so an
 * index has one grid as long as the lists given to the constructor hold no duplicates. Loading
 * compares a stored grid with the level's size first, because a mark means something only while
 * its row and column still name the same tile.
 */
#include "game/model/FinishedLevelModel.hpp"

#include "game/board-screens/ICollectible.hpp"
#include "game/board/TileState.hpp"
#include "game/model/LevelModel.hpp"

namespace {

FinishedLevelModel::Grid EmptyGrid(int32_t rows, int32_t columns) {
  // A negative size becomes 0: cast to size_t directly, -1 would ask for an enormous grid.
  return FinishedLevelModel::Grid(static_cast<size_t>(std::max(rows, 0)),
                                  std::vector<bool>(static_cast<size_t>(std::max(columns, 0)), false));
}

// Every row counts: a ragged grid is of another size.
bool HasSize(const FinishedLevelModel::Grid& grid, int32_t rows, int32_t columns) {
  if (grid.size() != static_cast<size_t>(rows)) return false;
  for (const auto& row : grid) {
    if (row.size() != static_cast<size_t>(columns)) return false;
  }
  return true;
}

}  // namespace

FinishedLevelModel::FinishedLevelModel(int32_t rows, int32_t columns, int32_t subLevelIndex) {
  CreateObtainedRewardsBoard(rows, columns, subLevelIndex);
}

FinishedLevelModel::FinishedLevelModel(ByVariant<std::vector<std::string>> bonusWords,
                                       ByVariant<Grid> obtainedRewards, bool rewardObtained)
    : RewardObtained(rewardObtained),
      _bonusWords(std::move(bonusWords)),
      _obtainedRewards(std::move(obtainedRewards)) {}

FinishedLevelModel::Grid* FinishedLevelModel::FindGrid(int32_t subLevelIndex) {
  for (auto& [index, grid] : _obtainedRewards) {
    if (index == subLevelIndex) return &grid;
  }
  return nullptr;
}

const FinishedLevelModel::Grid* FinishedLevelModel::GetObtainedRewards(int32_t subLevelIndex) const {
  // The cast lets both versions share one search; FindGrid itself changes nothing in the record.
  return const_cast<FinishedLevelModel*>(this)->FindGrid(subLevelIndex);
}

void FinishedLevelModel::CreateObtainedRewardsBoard(int32_t rows, int32_t columns, int32_t subLevelIndex) {
  if (Grid* grid = FindGrid(subLevelIndex))
    *grid = EmptyGrid(rows, columns);
  else
    _obtainedRewards.emplace_back(subLevelIndex, EmptyGrid(rows, columns));
}

void FinishedLevelModel::LoadObtainedRewards(const std::vector<std::vector<Engyn::Ref<TileState>>>& board,
                                             const LevelModel& level) {
  const int32_t rows = level.Rows(), columns = level.Columns();
  Grid* grid = FindGrid(level.LevelModelIndex());
  if (!grid || !HasSize(*grid, rows, columns)) {
    // Marks of another size cannot be matched to tiles, so they are dropped and no item is
    // disabled in this call.
    CreateObtainedRewardsBoard(rows, columns, level.LevelModelIndex());
    return;
  }
  // The board's own size is not compared above, so both loops stop at the shorter of board and
  // grid.
  for (size_t i = 0; i < board.size() && i < grid->size(); ++i) {
    for (size_t j = 0; j < board[i].size() && j < (*grid)[i].size(); ++j) {
      const Engyn::Ref<TileState>& tile = board[i][j];
      if (tile && tile->HasBonus() && (*grid)[i][j]) tile->Collectible()->Disable();
    }
  }
}

std::vector<std::string>& FinishedLevelModel::GetBonusWordsForLevel(int32_t subLevelIndex) {
  for (auto& [index, words] : _bonusWords) {
    if (index == subLevelIndex) return words;
  }
  // The reference points into the vector: adding another variant may move the entries, so callers
  // should not hold it across such a call.
  return _bonusWords.emplace_back(subLevelIndex, std::vector<std::string>{}).second;
}

void FinishedLevelModel::SetObtainedRewardForTile(Engyn::Vector2Int tile, int32_t subLevelIndex, bool value) {
  Grid* grid = FindGrid(subLevelIndex);
  if (!grid || tile.x < 0 || tile.y < 0 || static_cast<size_t>(tile.x) >= grid->size()) return;
  auto& row = (*grid)[static_cast<size_t>(tile.x)];
  if (static_cast<size_t>(tile.y) >= row.size()) return;
  row[static_cast<size_t>(tile.y)] = value;
}
