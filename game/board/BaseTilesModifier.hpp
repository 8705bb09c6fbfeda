#pragma once
#include <cstdint>
#include <vector>

#include "platform/engyn/scene/Ref.hpp"

class LevelModel;
class TileState;

// The base of the board's tile modifiers.
class BaseTilesModifier {
 public:
  virtual ~BaseTilesModifier() = default;
  void ModifyTiles(const std::vector<Engyn::Ref<TileState>>& tiles, int32_t tilesCount,
                   const LevelModel& levelModel) {
    ModifyTilesImpl(tiles, tilesCount, levelModel);
  }
  // A new list of the tiles on which an item may be placed: the live tiles without one.
  virtual std::vector<Engyn::Ref<TileState>> GetValidTilesToPlaceCollectibles(
      const std::vector<Engyn::Ref<TileState>>& tiles);

 protected:
  virtual void ModifyTilesImpl(const std::vector<Engyn::Ref<TileState>>& tiles, int32_t tilesCount,
                               const LevelModel& levelModel) = 0;
};
