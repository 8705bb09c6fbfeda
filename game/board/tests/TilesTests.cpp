#include <gtest/gtest.h>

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

  Engyn::Destroy(&AsItem(tile->Collectible())->GetSceneObject());
  host.Step();
  EXPECT_FALSE(tile->HasBonus());
  EXPECT_EQ(tile->CollectibleType(), Kind::NONE);
}

}  // namespace
