#pragma once
#include <functional>
#include <type_traits>
#include <vector>

#include "game/board/BoardModel.hpp"
#include "game/board/ContinueIteration.hpp"
#include "game/board/TileState.hpp"
#include "game/model/BaseCollectibleModel.hpp"

// Walks over one board's tiles: rows top to bottom, columns left to right, empty slots skipped.
// Keeps nothing between calls.
class TileBoardHelper {
 public:
  using TileRef = Engyn::Ref<TileState>;
  using TileAction = std::function<void(const TileRef&)>;
  using TileCheck = std::function<bool(const TileRef&)>;

  // Every tile; with a function answering ContinueIteration, until it answers False.
  template <class F>
  static void ForeachTile(const BoardModel& baseBoardController, F&& action) {
    for (const auto& row : baseBoardController.Board())
      for (const auto& tile : row) {
        if (!tile) continue;
        if constexpr (std::is_same_v<std::invoke_result_t<F&, const TileRef&>, ContinueIteration>) {
          if (action(tile) == ContinueIteration::False) return;
        } else {
          action(tile);
        }
      }
  }

  // The tiles one row or one column away (no diagonals), in walk order.
  static std::vector<TileRef> GetNeighborTiles(const BoardModel& baseBoardController, const TileState& tile);
  // The tiles through which more than one word passes, in walk order.
  static std::vector<TileRef> GetIntersectionTiles(const BoardModel& baseBoardController);
  // The first tile that passes the check goes to foundAction; none: notFoundAction, when given.
  static void WithFirstTile(const BoardModel& baseBoardController, const TileCheck& checkFunction,
                            const TileAction& foundAction, const std::function<void()>& notFoundAction = {});
  // The first tile whose item type is `type` (NONE: the first tile without an item).
  static void WithFirstCollectible(BaseCollectibleModel::CollectibleType type,
                                   const BoardModel& baseBoardController, const TileAction& foundAction,
                                   const std::function<void()>& notFoundAction = {});
  // Every tile holding an item of that type.
  static void WithAllCollectible(BaseCollectibleModel::CollectibleType type,
                                 const BoardModel& baseBoardController, const TileAction& action);
  // Every item of the board's item list, in list order.
  static void DoForeachCollectible(const BoardModel& baseBoardController,
                                   const std::function<void(const Engyn::Ref<ICollectible>&)>& action);
};
