#pragma once
#include <cstdint>
#include <vector>

#include "game/board/BaseTilesModifier.hpp"

// A tile modifier that places items on free tiles, one at a time, while it can.
class CollectibleAdder : public BaseTilesModifier {
 protected:
  void ModifyTilesImpl(const std::vector<Engyn::Ref<TileState>>& tiles, int32_t tilesCount,
                       const LevelModel& levelModel) override;
  virtual void AddCollectibleSetup() = 0;
  // Places one item on one of the free tiles and names it; false when no more is placed.
  [[nodiscard]] virtual bool TryAddCollectible(const std::vector<Engyn::Ref<TileState>>& freeTiles,
                                               Engyn::Ref<TileState>& collectibleTile) = 0;
};
