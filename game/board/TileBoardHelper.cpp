/*
 * Searches a board's tiles and items and hands the matches to callbacks or returns them as lists.
 * The tile searches are built on ForeachTile, so they share its order and its skipping of empty
 * slots, while the item walk uses the board's own item list instead.
 */
#include "game/board/TileBoardHelper.hpp"

#include "game/board-screens/ICollectible.hpp"
#include "game/board/WordsFinder.hpp"

std::vector<TileBoardHelper::TileRef> TileBoardHelper::GetNeighborTiles(const BoardModel& baseBoardController,
                                                                        const TileState& tile) {
  std::vector<TileRef> neighbours;
  const Engyn::Vector2Int at = tile.BoardPosition();
  ForeachTile(baseBoardController, [&](const TileRef& other) {
    const Engyn::Vector2Int p = other->BoardPosition();
    const int64_t dx = p.x - at.x;
    const int64_t dy = p.y - at.y;
    // The squared distance is 1 just for side neighbours: from (2,3), the tile (2,4) gives 0 + 1 =
    // 1, the diagonal (3,4) gives 1 + 1 = 2, and the tile itself gives 0.
    if (dx * dx + dy * dy == 1) neighbours.push_back(other);
  });
  return neighbours;
}

std::vector<TileBoardHelper::TileRef> TileBoardHelper::GetIntersectionTiles(
    const BoardModel& baseBoardController) {
  std::vector<TileRef> crossings;
  ForeachTile(baseBoardController, [&](const TileRef& tile) {
    if (baseBoardController.WordsFinder().GetWordsForTile(*tile).size() > 1) crossings.push_back(tile);
  });
  return crossings;
}

void TileBoardHelper::WithFirstTile(const BoardModel& baseBoardController, const TileCheck& checkFunction,
                                    const TileAction& foundAction,
                                    const std::function<void()>& notFoundAction) {
  // The match is only remembered during the walk and acted on afterwards, so foundAction may
  // change the board without disturbing the iteration. The check function must not be empty, while
  // either action may be.
  TileRef found;
  ForeachTile(baseBoardController, [&](const TileRef& tile) {
    if (!checkFunction(tile)) return ContinueIteration::True;
    found = tile;
    return ContinueIteration::False;
  });
  if (found) {
    if (foundAction) foundAction(found);
  } else if (notFoundAction) {
    notFoundAction();
  }
}

void TileBoardHelper::WithFirstCollectible(BaseCollectibleModel::CollectibleType type,
                                           const BoardModel& baseBoardController,
                                           const TileAction& foundAction,
                                           const std::function<void()>& notFoundAction) {
  // A tile without an item reports NONE as its type, which is why asking for NONE finds the first
  // tile with no item.
  WithFirstTile(
      baseBoardController, [type](const TileRef& tile) { return tile->CollectibleType() == type; },
      foundAction, notFoundAction);
}

void TileBoardHelper::WithAllCollectible(BaseCollectibleModel::CollectibleType type,
                                         const BoardModel& baseBoardController, const TileAction& action) {
  ForeachTile(baseBoardController, [&](const TileRef& tile) {
    // The item test keeps tiles without an item out even when the type asked for is NONE, unlike
    // in WithFirstCollectible. The action runs during the walk here, not after it.
    if (tile->HasCollectible() && tile->CollectibleType() == type) action(tile);
  });
}

void TileBoardHelper::DoForeachCollectible(
    const BoardModel& baseBoardController,
    const std::function<void(const Engyn::Ref<ICollectible>&)>& action) {
  // A copy: an action may change the list.
  std::vector<Engyn::Ref<ICollectible>> items = baseBoardController.Collectibles();
  // Handles that read as none are skipped, which includes an item destroyed by an earlier action
  // in this same loop.
  for (const auto& item : items)
    if (item) action(item);
}
