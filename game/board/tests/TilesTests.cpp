/*
 * Checks tile state without any tile view: when a collectible counts as a bonus, and which tiles
 * may receive a new one. Both tests need a running headless engine, because the items are scene
 * objects that can be destroyed while a tile still refers to them.
 */
#include <gtest/gtest.h>

#include "game/board/BaseTilesModifier.hpp"
#include "game/board/tests/BoardFixtures.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Engine.hpp"

namespace {

using namespace BoardFixtures;

TEST(Tiles, AnItemCountsAsABonusUntilItIsDestroyed) {
  Engyn::HeadlessHost host;
  SavedLevelModel::TileBoard board = MakeTiles({"a"});
  Engyn::Ref<TileState> tile = board[0][0];
  tile->SetCollectible(MakeItem(Kind::BAG));
  tile->SetBoardPosition({2, 5});
  EXPECT_EQ(tile->BoardPosition(), Engyn::Vector2Int(2, 5));
  ASSERT_TRUE(tile->HasBonus());
  EXPECT_EQ(tile->CollectibleType(), Kind::BAG);

  // The tile is not told about this; after the next frame it must find out by itself that its item
  // is gone.
  Engyn::Destroy(&AsItem(tile->Collectible())->GetSceneObject());
  host.Step();
  EXPECT_FALSE(tile->HasBonus());
  EXPECT_EQ(tile->CollectibleType(), Kind::NONE);
}

TEST(Tiles, ValidPlacesAreTheLiveTilesWithoutAnItem) {
  Engyn::HeadlessHost host;
  // Supplies the overrides with empty behaviour so that the inherited
  // GetValidTilesToPlaceCollectibles can be called on its own.
  struct NoModifier : BaseTilesModifier {
    bool CanModifyTiles(const std::vector<TileRef>&, int32_t, BoardModel::GameType,
                        const LevelModel&) override {
      return false;
    }
    void ModifyTilesImpl(const std::vector<TileRef>&, int32_t, const LevelModel&) override {}
  };
  SavedLevelModel::TileBoard grid = MakeTiles({"abd"});
  // One entry per case: a free tile, one that gets an item, a null reference and one that is
  // retired. Only the first may come back.
  std::vector<Engyn::Ref<TileState>> tiles{grid[0][0], grid[0][1], Engyn::Ref<TileState>(), grid[0][2]};
  tiles[1]->SetCollectible(MakeItem(Kind::BOMB));
  tiles[3]->Retire();  // its tile destroyed

  NoModifier modifier;
  std::vector<Engyn::Ref<TileState>> valid = modifier.GetValidTilesToPlaceCollectibles(tiles);
  ASSERT_EQ(valid.size(), 1u);
  EXPECT_EQ(valid[0], tiles[0]);
}

}  // namespace
