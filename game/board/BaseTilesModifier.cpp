#include "game/board/BaseTilesModifier.hpp"

#include "game/board/TileState.hpp"

std::vector<Engyn::Ref<TileState>> BaseTilesModifier::GetValidTilesToPlaceCollectibles(
    const std::vector<Engyn::Ref<TileState>>& tiles) {
  std::vector<Engyn::Ref<TileState>> valid;
  for (const auto& tile : tiles) {
    if (tile && !tile->HasBonus()) valid.push_back(tile);
  }
  return valid;
}
