/*
 * Checks that the board model keeps the items on its tiles in step with its own list of them, and
 * that a tile's state goes to and from a saved entry. A test usually puts items on tiles and then
 * calls SetBoard, which builds the list with one slot per lettered tile, row by row. Moves, spawns
 * and removals then go through the model, and tile and slot are compared afterwards. The tiles are
 * shared references, so a test sees the model's changes in its own grid. The test items count the
 * calls they receive, which makes thinning and completed words visible.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
  // Declared first, so the headless host exists before the tiles are made and is destroyed after
  // them.
  Engyn::HeadlessHost host;
  std::shared_ptr<LevelModel> level = LevelFromBoard(R"([["a","b"],["c",""]])");
  // Must have the same shape and letters as the level's rows; "." here stands for the level's
  // empty cell.
  SavedLevelModel::TileBoard tiles = MakeTiles({"ab", "c."});
  std::shared_ptr<TestBoard> board = std::make_shared<TestBoard>();
};

TEST(TileState, SavedEntriesTable) {
  Fixture f;
  Engyn::Ref<TileState> tile = f.tiles[0][0];
  Info info;
  tile->UpdateTileState(info);
  // A hidden tile without an item is saved with kind 0 and -1 tries.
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
  // No saved entry at all leaves the tile as it was, hidden.
  fresh->LoadTileState(nullptr);
  EXPECT_FALSE(fresh->IsRevealed());
  Info hidden{true, false, 0, -1};
  fresh->LoadTileState(&hidden);
  EXPECT_FALSE(fresh->IsRevealed());
  Info shown{false, true, 0, 9};
  // The item goes on before the load, because the saved tries are written to the item already on
  // the tile: 1 becomes 9. The entry's kind 0 does not take the bomb away.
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
  f.board->Model().SetBoard(f.tiles, f.level);
  // The fourth cell, (1,1), has no letter and so gets neither a tile nor a slot. The slots are 0
  // for (0,0), 1 for (0,1) and 2 for (1,0).
  ASSERT_EQ(f.board->Model().TileList().size(), 3u);
  ASSERT_EQ(f.board->Model().Collectibles().size(), 3u) << "one entry per tile";
  // As a filter NONE means any kind, and empty slots are left out: squirrel and bomb make 2.
  EXPECT_EQ(f.board->Model().GetAllCollectibles(Kind::NONE).size(), 2u);
  EXPECT_EQ(f.board->Model().Collectibles()[1], Engyn::Ref<ICollectible>());
  // This list holds the squirrel with its position and leaves out the bomb.
  auto squirrels = f.board->Model().CreateCollectibleList();
  ASSERT_EQ(squirrels.size(), 1u);
  EXPECT_EQ(squirrels[0].Position, Engyn::Vector2Int(0, 0));

  // A free destination: the items swap, on the tiles and in the list.
  EXPECT_EQ(f.board->Model().ChangeCollectiblePosition(squirrel, {0, 0}, {0, 1}), f.tiles[0][1]);
  EXPECT_EQ(f.tiles[0][1]->Collectible(), squirrel);
  EXPECT_FALSE(f.tiles[0][0]->HasBonus());
  EXPECT_EQ(f.board->Model().CreateCollectibleList()[0].Position, Engyn::Vector2Int(0, 1));
  EXPECT_EQ(f.board->Model().Collectibles()[1], squirrel);
  EXPECT_EQ(f.board->Model().Collectibles()[0], Engyn::Ref<ICollectible>());

  // An occupied destination: the only free tile, (0,0), lies on both remaining words, so it is
  // no place to move to and the item stays.
  EXPECT_EQ(f.board->Model().ChangeCollectiblePosition(squirrel, {0, 1}, {1, 0}), f.tiles[0][1]);
  EXPECT_EQ(f.tiles[0][1]->Collectible(), squirrel);
  EXPECT_EQ(f.tiles[1][0]->Collectible(), bomb);
  EXPECT_EQ(f.board->Model().ChangeCollectiblePosition(squirrel, {0, 1}, {1, 1}), Engyn::Ref<TileState>())
      << "no tile there";

  // Fills slot 0, which the squirrel's move left empty.
  f.board->Model().SpawnResourcesOnTiles(
      {0, 0}, std::make_shared<ResourceCollectibleModel>(QPResourcesUtils::ResourceType::GOLD, 3,
                                                         Engyn::Vector2Int(0, 0)));
  ASSERT_TRUE(f.tiles[0][0]->HasBonus());
  EXPECT_EQ(f.tiles[0][0]->Collectible()->Type(), Kind::RESOURCE);
  EXPECT_EQ(f.board->Model().Collectibles()[0], f.tiles[0][0]->Collectible());
  // Gold, squirrel and bomb.
  EXPECT_EQ(f.board->Model().GetAllCollectibles(Kind::NONE).size(), 3u);
  EXPECT_EQ(f.board->Model().GetAllCollectibles(Kind::RESOURCE).size(), 1u);

  f.board->Model().RemoveCollectible(f.tiles[0][1]);
  EXPECT_FALSE(f.tiles[0][1]->HasBonus());
  EXPECT_TRUE(f.board->Model().CreateCollectibleList().empty());
  EXPECT_EQ(f.board->Model().GetAllCollectibles(Kind::NONE).size(), 2u);
  // The tile is already empty, so a repeated removal must leave the other items alone.
  f.board->Model().RemoveCollectible(f.tiles[0][1]);
  EXPECT_EQ(f.board->Model().GetAllCollectibles(Kind::NONE).size(), 2u)
      << "a tile without an item changes nothing";
}

// Works through the rule that takes squirrels off the board when their number comes too close to
// the words still to find.
TEST(BoardItems, SquirrelsAreThinnedOutWhenTooFewWordsRemain) {
  // "abc" (shown) and "fgh" across, "ade" down: a squirrel on b (no open word) and on g (one).
  Engyn::HeadlessHost host;
  auto level = LevelFromBoard(R"([["a","b","c"],["d","",""],["e","",""],["f","g","h"]])");
  auto tiles = MakeTiles({"ABC", "d..", "e..", "fgh"});
  Engyn::Ref<ICollectible> first = MakeItem(Kind::SQUIRREL);
  Engyn::Ref<ICollectible> second = MakeItem(Kind::SQUIRREL);
  tiles[0][1]->SetCollectible(first);
  tiles[3][1]->SetCollectible(second);
  TestBoard board;
  board.Model().SetBoard(tiles, level);
  // Showing the letters of "abc" does not record it as a found word, so it still counts.
  ASSERT_EQ(board.Model().RemainingWords(), 3);
  // 2 >= 3 - 1: max(2 + 1 - 3 + 1, 0) = 1 removed, the first in list order; 2 < 3.
  EXPECT_FALSE(board.Model().CheckRemoveCollectibleType(Kind::SQUIRREL));
  // Removal reaches the item as one Disable call, counted here; the squirrel on g must stay
  // untouched.
  EXPECT_EQ(AsItem(first)->Disabled, 1);
  EXPECT_EQ(AsItem(second)->Disabled, 0);
  EXPECT_FALSE(board.Model().CheckRemoveCollectibleType(Kind::BAG)) << "no bags: nothing to thin";
  EXPECT_EQ(AsItem(second)->Disabled, 0);
}

TEST(BoardItems, RandomSpawnsAndMovesUseFreeHiddenTiles) {
  Fixture f;
  // A shown letter is no place for a new item, which leaves b and c.
  f.tiles[0][0]->ShowLetter();
  f.board->Model().SetBoard(f.tiles, f.level);
  auto reward =
      Lanternfold::Attributes::JsonAttrParser().ParseString(R"({"type":"gold","amount":5})")->AsDic();
  // Two free tiles for three items.
  std::vector<Engyn::Ref<ICollectible>> spawned = f.board->Model().SpawnResourcesOnRandomTiles(3, *reward);
  ASSERT_EQ(spawned.size(), 2u);
  EXPECT_EQ(f.board->Model().Collectibles()[1], f.tiles[0][1]->Collectible());
  EXPECT_EQ(f.board->Model().Collectibles()[2], f.tiles[1][0]->Collectible());
  // Which tile is picked first is random, so the items are looked up without regard to their
  // order.
  EXPECT_TRUE(std::find(spawned.begin(), spawned.end(), f.tiles[0][1]->Collectible()) != spawned.end());
  EXPECT_TRUE(std::find(spawned.begin(), spawned.end(), f.tiles[1][0]->Collectible()) != spawned.end());
  EXPECT_TRUE(f.board->Model().SpawnResourcesOnRandomTiles(3, *reward).empty()) << "no free tile left";
  EXPECT_TRUE(f.board->Model().SpawnResourcesOnRandomTiles(0, *reward).empty());
  // The model passes the event on to the listed items; both spawned ones must hear it exactly
  // once.
  f.board->Model().CheckCollectiblesOnWordCompleted();
  for (const auto& item : spawned) EXPECT_EQ(AsItem(item)->WordsCompleted, 1);

  // Moving to an occupied tile picks a free tile on fewer words than remain.
  auto other = std::make_shared<TestBoard>();
  // "abc" across and "ade" down, so two words remain. The letter a lies on both, b and c on one
  // word each.
  auto level = LevelFromBoard(R"([["a","b","c"],["d","",""],["e","",""]])");
  auto tiles = MakeTiles({"abc", "d..", "e.."});
  Engyn::Ref<ICollectible> moving = MakeItem(Kind::SQUIRREL);
  tiles[1][0]->SetCollectible(moving);
  tiles[2][0]->SetCollectible(MakeItem(Kind::BAG));
  other->Model().SetBoard(tiles, level);
  // (2,0) holds the bag. Of the free tiles a fails the test, 2 < 2, while b and c pass with 1 < 2;
  // which of those is taken is random.
  Engyn::Ref<TileState> to = other->Model().ChangeCollectiblePosition(moving, {1, 0}, {2, 0});
  ASSERT_TRUE(to == tiles[0][1] || to == tiles[0][2]) << "a is on both words, so not a place";
  EXPECT_EQ(to->Collectible(), moving);
  EXPECT_FALSE(tiles[1][0]->HasBonus());
  // Slots run row by row: a 0, b 1, c 2, d 3, e 4. The item left d, so slot 3 must be empty
  // afterwards.
  const size_t index = to == tiles[0][1] ? 1u : 2u;
  EXPECT_EQ(other->Model().Collectibles()[index], moving);
  EXPECT_EQ(other->Model().Collectibles()[3], Engyn::Ref<ICollectible>());
}

TEST(BoardItems, PositionsAndListsThatDoNotMatch) {
  Fixture f;
  f.board->Model().SetBoard(f.tiles, f.level);
  // The model's own position is off the grid on purpose: the position passed to the spawn call
  // decides, as the last spawn on (0,1) shows.
  auto gold = std::make_shared<ResourceCollectibleModel>(QPResourcesUtils::ResourceType::GOLD, 3,
                                                         Engyn::Vector2Int(5, 5));
  // Positions restored from a save may lie off the grid or on an empty cell.
  for (Engyn::Vector2Int at : {Engyn::Vector2Int(5, 5), Engyn::Vector2Int(-1, 0), Engyn::Vector2Int(1, 1)})
    f.board->Model().SpawnResourcesOnTiles(at, gold);
  EXPECT_TRUE(f.board->Model().GetAllCollectibles(Kind::NONE).empty());
  // With no item and no tile at the start position there is nothing to give back, so the result is
  // null.
  EXPECT_EQ(f.board->Model().ChangeCollectiblePosition({}, {1, 1}, {0, 0}), Engyn::Ref<TileState>());

  // An item the list does not hold stays on its tile, which is given back.
  Engyn::Ref<ICollectible> stray = MakeItem(Kind::BAG);
  // Placed after SetBoard, so the tile has the item but the model's list does not.
  f.tiles[1][0]->SetCollectible(stray);
  EXPECT_EQ(f.board->Model().ChangeCollectiblePosition(stray, {1, 0}, {0, 1}), f.tiles[1][0]);
  EXPECT_EQ(f.tiles[1][0]->Collectible(), stray);
  EXPECT_FALSE(f.tiles[0][1]->HasBonus());

  // A mode without tile modification keeps no list: items live on their tiles alone.
  f.board->Model().Collectibles().clear();
  // With an empty list there is no slot to write, yet the tile must still get its item.
  f.board->Model().SpawnResourcesOnTiles({0, 1}, gold);
  EXPECT_TRUE(f.tiles[0][1]->HasBonus());
  EXPECT_TRUE(f.board->Model().Collectibles().empty());
  EXPECT_TRUE(f.board->Model().GetAllCollectibles(Kind::NONE).empty());
  // Has no expectation: it must simply get through an empty list.
  f.board->Model().CheckCollectiblesOnWordCompleted();
}

}  // namespace
