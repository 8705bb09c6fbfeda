#include "game/board/BaseTilesModifier.hpp"

#include "game/board/Tile.hpp"

std::vector<Engyn::Ref<Tile>> BaseTilesModifier::GetValidTilesToPlaceCollectibles(
    const std::vector<Engyn::Ref<Tile>>& tiles) {
  std::vector<Engyn::Ref<Tile>> valid;
  for (const auto& tile : tiles) {
    if (tile && !tile->HasBonus()) valid.push_back(tile);
  }
  return valid;
}
