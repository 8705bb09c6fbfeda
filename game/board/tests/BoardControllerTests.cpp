#include <gtest/gtest.h>

#include <vector>

#include "game/board/tests/BoardFixtures.hpp"
#include "game/model/ResourceCollectibleModel.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Engine.hpp"

namespace {

using namespace BoardFixtures;
using Info = SavedLevelModel::SavedTileInfo;

// "ab" along row 0 and "ac" down column 0: (0,0) a, (0,1) b, (1,0) c.
struct Fixture {
  Engyn::HeadlessHost host;
  std::shared_ptr<LevelModel> level = LevelFromBoard(R"([["a","b"],["c",""]])");
  SavedLevelModel::TileBoard tiles = MakeTiles({"ab", "c."});
  std::shared_ptr<TestBoard> board = std::make_shared<TestBoard>();
};

TEST(TileState, SavedEntriesTable) {
  Fixture f;
  Engyn::Ref<TileState> tile = f.tiles[0][0];
  Info info;
  tile->UpdateTileState(info);
  EXPECT_EQ(info, (Info{true, false, 0, -1}));
  tile->MarkForReveal();
  tile->UpdateTileState(info);
  EXPECT_FALSE(info.Hidden) << "marked for reveal counts as shown";
  Engyn::Ref<ICollectible> item = MakeItem(Kind::SQUIRREL, 4);
  f.tiles[0][1]->SetCollectible(item);
  f.tiles[0][1]->ShowLetter();
  f.tiles[0][1]->UpdateTileState(info);
  EXPECT_EQ(info, (Info{false, true, static_cast<int32_t>(Kind::SQUIRREL), 4}));

  Engyn::Ref<TileState> fresh = f.tiles[1][0];
  fresh->LoadTileState(nullptr);
  EXPECT_FALSE(fresh->IsRevealed());
  Info hidden{true, false, 0, -1};
  fresh->LoadTileState(&hidden);
  EXPECT_FALSE(fresh->IsRevealed());
  Info shown{false, true, 0, 9};
  fresh->SetCollectible(MakeItem(Kind::BOMB, 1));
  fresh->LoadTileState(&shown);
  EXPECT_TRUE(fresh->IsRevealed());
  EXPECT_EQ(fresh->Collectible()->RemainingTries(), 9);
  fresh->ShowWord();
  EXPECT_TRUE(fresh->IsShownAsFoundWord());
}

TEST(BoardItems, MovingSpawningAndRemoving) {
  Fixture f;
  Engyn::Ref<ICollectible> squirrel = MakeItem(Kind::SQUIRREL, 0);
  Engyn::Ref<ICollectible> bomb = MakeItem(Kind::BOMB, 2);
  f.tiles[0][0]->SetCollectible(squirrel);
  f.tiles[1][0]->SetCollectible(bomb);
  f.board->SetBoard(f.tiles, f.level);
  ASSERT_EQ(f.board->TileList().size(), 3u);
  ASSERT_EQ(f.board->Collectibles().size(), 3u) << "one entry per tile";
  EXPECT_EQ(f.board->GetAllCollectibles(Kind::NONE).size(), 2u);
  EXPECT_EQ(f.board->Collectibles()[1], Engyn::Ref<ICollectible>());
  auto squirrels = f.board->CreateCollectibleList();
  ASSERT_EQ(squirrels.size(), 1u);
  EXPECT_EQ(squirrels[0].Position, Engyn::Vector2Int(0, 0));

  // A free destination: the items swap, on the tiles and in the list.
  EXPECT_EQ(f.board->ChangeCollectiblePosition(squirrel, {0, 0}, {0, 1}), f.tiles[0][1]);
  EXPECT_EQ(f.tiles[0][1]->Collectible(), squirrel);
  EXPECT_FALSE(f.tiles[0][0]->HasBonus());
  EXPECT_EQ(f.board->CreateCollectibleList()[0].Position, Engyn::Vector2Int(0, 1));
  EXPECT_EQ(f.board->Collectibles()[1], squirrel);
  EXPECT_EQ(f.board->Collectibles()[0], Engyn::Ref<ICollectible>());

  // An occupied destination: the only free tile, (0,0), lies on both remaining words, so it is
  // no place to move to and the item stays.
  EXPECT_EQ(f.board->ChangeCollectiblePosition(squirrel, {0, 1}, {1, 0}), f.tiles[0][1]);
  EXPECT_EQ(f.tiles[0][1]->Collectible(), squirrel);
  EXPECT_EQ(f.tiles[1][0]->Collectible(), bomb);
  EXPECT_EQ(f.board->ChangeCollectiblePosition(squirrel, {0, 1}, {1, 1}), Engyn::Ref<TileState>())
      << "no tile there";

  f.board->SpawnResourcesOnTiles(
      {0, 0}, std::make_shared<ResourceCollectibleModel>(QPResourcesUtils::ResourceType::GOLD, 3,
                                                         Engyn::Vector2Int(0, 0)));
  ASSERT_TRUE(f.tiles[0][0]->HasBonus());
  EXPECT_EQ(f.tiles[0][0]->Collectible()->Type(), Kind::RESOURCE);
  EXPECT_EQ(f.board->Collectibles()[0], f.tiles[0][0]->Collectible());
  EXPECT_EQ(f.board->GetAllCollectibles(Kind::NONE).size(), 3u);
  EXPECT_EQ(f.board->GetAllCollectibles(Kind::RESOURCE).size(), 1u);

  f.board->RemoveCollectible(f.tiles[0][1]);
  EXPECT_FALSE(f.tiles[0][1]->HasBonus());
  EXPECT_TRUE(f.board->CreateCollectibleList().empty());
  EXPECT_EQ(f.board->GetAllCollectibles(Kind::NONE).size(), 2u);
  f.board->RemoveCollectible(f.tiles[0][1]);
  EXPECT_EQ(f.board->GetAllCollectibles(Kind::NONE).size(), 2u) << "a tile without an item changes nothing";
}

}  // namespace
