/*
 * Chooses tiles of a new board for the cat's food and spawns a collectible on each.
 * CanModifyTilesCustomCheck decides by board kind and level; ModifyTilesCustomImpl works out an
 * amount and draws that many free tiles one by one. The random sequence is seeded with the level
 * number, so earlier boards have no influence on the draw.
 */
#include "game/features/WrennaFeatureTilesModifier.hpp"

#include <algorithm>
#include <cmath>

#include "game/board/TileState.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/modes/campaign/CampaignMapBoards.hpp"

bool WrennaFeatureTilesModifier::CanModifyTilesCustomCheck(const std::vector<TileRef>&, int32_t,
                                                           BoardModel::GameType gameType,
                                                           const LevelModel& levelModel) {
  return !PlaysCampaignMapLevel(gameType) || IsSagaMaxLevel(gameType, levelModel);
}

bool WrennaFeatureTilesModifier::IsSagaMaxLevel(BoardModel::GameType gameType,
                                                const LevelModel& levelModel) const {
  // Without a player model the answer is false, so a campaign map level gets no food then, while
  // other board kinds still do.
  return PlaysCampaignMapLevel(gameType) && _playerModel &&
         levelModel.Level() == _playerModel->HighestLevelNotCompleted();
}

int32_t WrennaFeatureTilesModifier::GetCollectibleAmount(int32_t allTilesCount,
                                                         int32_t freeTilesCount) const {
  const float share = _featureModel ? _featureModel->FoodBoardPercentage() : 0.f;
  const int32_t minimum = _featureModel ? _featureModel->FoodBoardMinAmount() : 0;
  const float product = share * static_cast<float>(allTilesCount);
  // The default rounding mode takes a half to the even neighbour.
  const auto nearest = static_cast<int32_t>(std::nearbyint(product));
  // The order of the limits matters: the minimum lifts the amount, then the free tiles cap it.
  // With share 0.25, 10 tiles and minimum 3, 2.5 rounds to 2 and is lifted to 3; with 2 free tiles
  // the result is 2.
  return std::min(std::max(nearest, minimum), freeTilesCount);
}

WrennaFeatureTilesModifier::TileRef WrennaFeatureTilesModifier::PickTileForCollectible(
    std::vector<TileRef>& freeTiles, Lanternfold::Utils::SeededRandom& random) {
  // The list must not be empty, since the index has to name an existing tile; the loop in
  // ModifyTilesCustomImpl checks this.
  const int32_t index = random.Next(0, static_cast<int32_t>(freeTiles.size()));
  TileRef tile = freeTiles[static_cast<size_t>(index)];
  // Erasing keeps a tile from being drawn twice and leaves the rest in order. Filling the gap with
  // the last tile would change the later draws for the same level.
  freeTiles.erase(freeTiles.begin() + index);
  return tile;
}

std::shared_ptr<WrennaCollectibleModel> WrennaFeatureTilesModifier::CreateCollectibleModel(
    Engyn::Vector2Int pos) {
  return std::make_shared<WrennaCollectibleModel>(pos);
}

void WrennaFeatureTilesModifier::ModifyTilesCustomImpl(const std::vector<TileRef>& tiles, int32_t tilesCount,
                                                       const LevelModel& levelModel) {
  BoardModel* board = Board();
  if (!board) return;
  Lanternfold::Utils::SeededRandom random(levelModel.Level());
  std::vector<TileRef> freeTiles = GetValidTilesToPlaceCollectibles(tiles);
  int32_t amount = GetCollectibleAmount(tilesCount, static_cast<int32_t>(freeTiles.size()));
  while (amount > 0 && !freeTiles.empty()) {
    const TileRef tile = PickTileForCollectible(freeTiles, random);
    static_cast<void>(
        board->SpawnCollectibleAt(tile->BoardPosition(), CreateCollectibleModel(tile->BoardPosition())));
    --amount;
  }
}
