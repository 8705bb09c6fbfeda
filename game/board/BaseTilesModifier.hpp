#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "game/board/ITilesModifier.hpp"
#include "platform/engyn/scene/Ref.hpp"

class LevelModel;
class TileState;

// The base of the board's tile modifiers: decides per board whether it applies and offers the
// tile selections that placing and removing items need.
class BaseTilesModifier : public ITilesModifier {
 public:
  using TileRef = Engyn::Ref<TileState>;

  // The initial room of the selections' lists.
  static constexpr size_t _kDefaultListSize = 16;

  // ModifyTilesImpl when CanModifyTiles agrees.
  void ModifyTiles(const std::vector<TileRef>& tiles, int32_t tilesCount, BoardModel::GameType gameType,
                   const LevelModel& levelModel, BoardModel* board) override;
  // Off a board: the modifier then has no model to put items through.
  void ModifyTiles(const std::vector<TileRef>& tiles, int32_t tilesCount, BoardModel::GameType gameType,
                   const LevelModel& levelModel) {
    ModifyTiles(tiles, tilesCount, gameType, levelModel, nullptr);
  }
  virtual bool CanModifyTiles(const std::vector<TileRef>& tiles, int32_t tilesCount,
                              BoardModel::GameType gameType, const LevelModel& levelModel) = 0;

  // The live tiles without an item whose letter is hidden and not about to be revealed.
  virtual std::vector<TileRef> GetValidTilesToPlaceCollectibles(const std::vector<TileRef>& tiles);
  // The live tiles with an item whose letter is hidden and not about to be revealed.
  virtual std::vector<TileRef> GetValidTilesToRemoveCollectibles(const std::vector<TileRef>& tiles);
  // The live tiles the function picks, in order.
  static std::vector<TileRef> PickTiles(const std::vector<TileRef>& tiles,
                                        const std::function<bool(const TileState&)>& pickFunc);

 protected:
  virtual void ModifyTilesImpl(const std::vector<TileRef>& tiles, int32_t tilesCount,
                               const LevelModel& levelModel) = 0;
  // The board being modified, during ModifyTilesImpl only; none off a board.
  BoardModel* Board() const { return _board; }

 private:
  BoardModel* _board = nullptr;
};
