/*
 * Runs a derived modifier's work with the board available through Board() for just that time, and
 * filters tiles by item and letter state for placing or removing items.
 */
#include "game/board/BaseTilesModifier.hpp"

#include <utility>

#include "game/board/TileState.hpp"

void BaseTilesModifier::ModifyTiles(const std::vector<TileRef>& tiles, int32_t tilesCount,
                                    BoardModel::GameType gameType, const LevelModel& levelModel,
                                    BoardModel* board) {
  // This runs before _board is set, so CanModifyTiles cannot rely on Board() giving the board
  // passed in.
  if (!CanModifyTiles(tiles, tilesCount, gameType, levelModel)) return;
  // The previous pointer is kept so that a nested ModifyTiles on the same modifier gives the outer
  // call its board back.
  BoardModel* const outer = std::exchange(_board, board);
  try {
    ModifyTilesImpl(tiles, tilesCount, levelModel);
  } catch (...) {
    // Restored on the exception path too; otherwise Board() would keep pointing at a board whose
    // modification has ended.
    _board = outer;
    throw;
  }
  _board = outer;
}

std::vector<BaseTilesModifier::TileRef> BaseTilesModifier::PickTiles(
    const std::vector<TileRef>& tiles, const std::function<bool(const TileState&)>& pickFunc) {
  std::vector<TileRef> picked;
  picked.reserve(_kDefaultListSize);
  // Empty references are skipped before pickFunc, which takes the tile by reference.
  for (const auto& tile : tiles)
    if (tile && pickFunc(*tile)) picked.push_back(tile);
  return picked;
}

std::vector<BaseTilesModifier::TileRef> BaseTilesModifier::GetValidTilesToPlaceCollectibles(
    const std::vector<TileRef>& tiles) {
  return PickTiles(tiles, [](const TileState& tile) {
    return !tile.HasBonus() && !tile.IsLetterRevealed() && !tile.IsMarkedForReveal();
  });
}

std::vector<BaseTilesModifier::TileRef> BaseTilesModifier::GetValidTilesToRemoveCollectibles(
    const std::vector<TileRef>& tiles) {
  return PickTiles(tiles, [](const TileState& tile) {
    return tile.HasBonus() && !tile.IsLetterRevealed() && !tile.IsMarkedForReveal();
  });
}
