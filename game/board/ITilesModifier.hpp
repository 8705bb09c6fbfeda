#pragma once
#include <cstdint>
#include <vector>

#include "game/board/BoardModel.hpp"
#include "platform/engyn/scene/Ref.hpp"

class LevelModel;
class TileState;

// Changes a freshly generated board's tiles before play, as a rule by placing items on them.
// Every bound implementation is run by the board generator when the mode allows it, with the
// board's model (none off a board) through which items go on the tiles.
class ITilesModifier {
 public:
  virtual ~ITilesModifier() = default;
  virtual void ModifyTiles(const std::vector<Engyn::Ref<TileState>>& tiles, int32_t tilesCount,
                           BoardModel::GameType gameType, const LevelModel& levelModel,
                           BoardModel* board) = 0;
};
