/*
 * Runs the placement loop: one setup, then an item per pass until the subclass declines or the
 * free tiles run out.
 */
#include "game/model/CollectibleAdder.hpp"

#include <algorithm>

#include "game/board/TileState.hpp"

void CollectibleAdder::ModifyTilesImpl(const std::vector<Engyn::Ref<TileState>>& tiles, int32_t,
                                       const LevelModel&) {
  AddCollectibleSetup();
  // Taken once, so each used tile must be erased below or a later pass would offer it again.
  std::vector<Engyn::Ref<TileState>> freeTiles = GetValidTilesToPlaceCollectibles(tiles);
  while (!freeTiles.empty()) {
    Engyn::Ref<TileState> used;
    if (!TryAddCollectible(freeTiles, used)) break;
    auto it = std::find(freeTiles.begin(), freeTiles.end(), used);
    // A tile that was not free would never shrink the list.
    if (it == freeTiles.end()) break;
    freeTiles.erase(it);
  }
}
