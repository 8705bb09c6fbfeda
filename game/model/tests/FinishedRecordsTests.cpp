/*
 * Checks the stored forms of finished levels and finished daily puzzles, and the use of such
 * records on a board. The record tests fill a model, compare the serialized text and read it back;
 * JSON literals supply the forms that a round trip does not produce, such as lists without variant
 * keys, bad keys or short rows. The board tests share a fixture that links real tiles to fake
 * items. Loading a record then shows in the items' Disabled flags, and the remover's answers
 * depend on what was reported to it before and on the level numbers it is asked with.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/board-screens/ICollectible.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/model/CollectibleRemover.hpp"
#include "game/model/FinishedDailyPuzzleParser.hpp"
#include "game/model/FinishedLevelParser.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"

namespace {

using namespace Lanternfold::Attributes;
using Grid = FinishedLevelModel::Grid;

// The callers dereference the result at once, so the text has to hold a JSON object.
AttrPtr<AttrDic> Json(const std::string& text) {
  return JsonAttrParser().ParseString(text)->AsDic();
}

// An item that is both a component and an ICollectible: the fixture fetches it with GetComponent
// and hands the same object to the cell through the interface.
class FakeItem : public Engyn::Behaviour, public ICollectible {
  ENGYN_TYPE(FakeItem, (Engyn::Behaviour))
 public:
  void Disable() override { Disabled = true; }
  Engyn::Ref<TileState> GetTile() const override { return OnTile.Lock(); }
  bool Disabled = false;
  // Weak, because a strong reference back to the cell would close a cycle in which cell and item
  // keep each other alive.
  Engyn::WeakRef<TileState> OnTile;  // the tile holds the item
};

// The grids have different shapes and the words are added out of order, so that a swap of rows and
// columns or a mix-up of variants shows in the text.
TEST(FinishedLevel, RoundTripsVariantsCellByCell) {
  FinishedLevelModel record(2, 3, 0);
  // One row of two columns for variant 2, beside the 2 by 3 grid that the constructor made for
  // variant 0.
  record.CreateObtainedRewardsBoard(1, 2, 2);
  record.SetObtainedRewardForTile({1, 2}, 0, true);
  record.SetObtainedRewardForTile({0, 1}, 2, true);
  // The list is made at its first use and returned by reference. Variant 2 is used first, so the
  // text below lists it before 0, and "ate" joins "tea" although variant 0 came between.
  record.GetBonusWordsForLevel(2).push_back("tea");
  record.GetBonusWordsForLevel(0).push_back("eat");
  record.GetBonusWordsForLevel(2).push_back("ate");
  record.RewardObtained = true;
  FinishedLevelParser parser;
  auto stored = parser.Serialize(record);
  EXPECT_EQ(stored->ToString(),
            "{bonus_board = {0 = [[False,False,False],[False,False,True]], 2 = [[False,True]]}, "
            "bonus_words = {2 = [tea,ate], 0 = [eat]}, reward_obtained = True}");
  FinishedLevelModel back = parser.Deserialize(*stored);
  EXPECT_EQ(back.ObtainedRewardsCollection(), record.ObtainedRewardsCollection());
  EXPECT_EQ(back.BonusWordsFoundCollection(), record.BonusWordsFoundCollection());
  EXPECT_TRUE(back.RewardObtained);
}

TEST(FinishedLevel, OlderFormsBadKeysAndBounds) {
  ModelTest::ScopedLogCapture log;
  FinishedLevelParser parser;
  // Without variant keys, the grid and the words belong to variant 0, and an absent
  // reward_obtained reads as false.
  FinishedLevelModel old =
      parser.Deserialize(*Json(R"({"bonus_board":[[true,false]],"bonus_words":["ab"]})"));
  ASSERT_NE(old.GetObtainedRewards(0), nullptr);
  EXPECT_EQ(*old.GetObtainedRewards(0), (Grid{{true, false}}));
  EXPECT_EQ(old.GetBonusWordsForLevel(0), (std::vector<std::string>{"ab"}));
  EXPECT_FALSE(old.RewardObtained);

  // "x" and "1a" are no whole numbers. Each costs its own entry and one error, while the sibling
  // entry stays; "1a" must not be read as 1. The count of 2 also shows that the older form above
  // logged nothing.
  FinishedLevelModel skipped = parser.Deserialize(
      *Json(R"({"bonus_board":{"x":[[true]],"1":[[true]]},"bonus_words":{"1a":["no"],"3":["yes"]}})"));
  EXPECT_EQ(skipped.ObtainedRewardsCollection().size(), 1u);
  EXPECT_NE(skipped.GetObtainedRewards(1), nullptr);
  EXPECT_EQ(skipped.BonusWordsFoundCollection().size(), 1u);
  EXPECT_EQ(log.log->Errors.size(), 2u);

  // Outside the grid, in a short row, or on a variant without a grid: nothing changes.
  FinishedLevelModel ragged = parser.Deserialize(*Json(R"({"bonus_board":{"0":[[false,false],[false]]}})"));
  // The rows hold two cells and one cell: (1, 1) lies past the short row, (2, 0) below the grid,
  // (-1, 0) above it and (0, 2) past the long row.
  for (Engyn::Vector2Int p : {Engyn::Vector2Int(1, 1), Engyn::Vector2Int(2, 0), Engyn::Vector2Int(-1, 0),
                              Engyn::Vector2Int(0, 2)}) {
    ragged.SetObtainedRewardForTile(p, 0, true);
  }
  // Setting a reward must not create a grid for variant 4; the null result below relies on that.
  ragged.SetObtainedRewardForTile({0, 0}, 4, true);
  EXPECT_EQ(*ragged.GetObtainedRewards(0), (Grid{{false, false}, {false}}));
  EXPECT_EQ(ragged.GetObtainedRewards(4), nullptr);
  std::vector<std::string>& words = ragged.GetBonusWordsForLevel(5);
  words.push_back("kept");
  EXPECT_EQ(ragged.GetBonusWordsForLevel(5), (std::vector<std::string>{"kept"}));
}

// Links board, items and level by position: cell, item and level text agree on which of the four
// places is empty.
class FinishedLevelBoard : public ::testing::Test {
 protected:
  // A 2 × 2 board whose tiles (0, 0), (0, 1) and (1, 1) carry items; (1, 0) is an empty place.
  void SetUp() override {
    // Starts with null references, so the skipped place (1, 0) stays null, as the "" in the
    // level's board.
    board.assign(2, std::vector<Engyn::Ref<TileState>>(2));
    for (int r = 0; r < 2; ++r) {
      for (int c = 0; c < 2; ++c) {
        if (r == 1 && c == 0) continue;
        auto object = Engyn::Build("Tile").Add<Tile>().Add<FakeItem>().Spawn();
        Engyn::Ref<Tile> tile = object->GetComponent<Tile>();
        Engyn::Ref<FakeItem> item = object->GetComponent<FakeItem>();
        tile->Cell()->SetBoardPosition({r, c});
        tile->Cell()->SetCollectible(Engyn::Ref<ICollectible>(item.Get()));
        item->OnTile = tile->Cell();
        board[static_cast<size_t>(r)][static_cast<size_t>(c)] = tile->Cell();
        items.push_back(item);
      }
    }
  }
  // Declared first, so it is constructed before the board, the items and the level and destroyed
  // after them.
  Engyn::HeadlessHost host;
  std::vector<std::vector<Engyn::Ref<TileState>>> board;
  std::vector<Engyn::Ref<FakeItem>> items;  // (0, 0), (0, 1), (1, 1)
  LevelModel level{*Json(R"({"data":{"board":[["a","b"],["","c"]]}})"), 0, 4, nullptr, std::nullopt};
};

TEST_F(FinishedLevelBoard, LoadDisablesExactlyTheCollectedItems) {
  FinishedLevelModel record(2, 2, 0);
  record.SetObtainedRewardForTile({0, 1}, 0, true);
  // The record may mark a place without a tile; the load has to step over the null reference
  // there.
  record.SetObtainedRewardForTile({1, 0}, 0, true);  // no tile there
  record.LoadObtainedRewards(board, level);
  EXPECT_FALSE(items[0]->Disabled);
  EXPECT_TRUE(items[1]->Disabled);
  EXPECT_FALSE(items[2]->Disabled);
}

TEST_F(FinishedLevelBoard, AGridOfAnotherSizeIsReplaced) {
  FinishedLevelParser parser;
  // The first grid has two rows but a short second one, so comparing row counts alone would accept
  // it. The second has three columns in place of two. The third belongs to variant 1, which leaves
  // variant 0 without a grid. Each time variant 0 ends with a cleared 2 by 2 grid, and the stored
  // true cells disable nothing.
  for (const char* stored : {R"({"bonus_board":{"0":[[true,true],[true]]},"bonus_words":{"0":["ab"]}})",
                             R"({"bonus_board":{"0":[[true,true,true],[true,true,true]]}})",
                             R"({"bonus_board":{"1":[[true,true],[true,true]]}})"}) {
    FinishedLevelModel record = parser.Deserialize(*Json(stored));
    record.LoadObtainedRewards(board, level);
    for (const auto& item : items) EXPECT_FALSE(item->Disabled) << stored;
    EXPECT_EQ(*record.GetObtainedRewards(0), (Grid{{false, false}, {false, false}})) << stored;
  }
}

TEST_F(FinishedLevelBoard, RemoverForgetsOnProgressAndRecordsOnlyItsLevel) {
  CollectibleRemover remover;
  EXPECT_FALSE(remover.ShouldRemoveCollectible(*board[0][0], 12, 12));
  // Two ways to report: by the item, whose position comes from its tile, here (0, 0), or by level
  // and position.
  remover.OnCollectingCollectible(*items[0], 12);
  remover.OnCollectingCollectible(12, {1, 1});
  remover.OnCollectingCollectible(11, {0, 1});  // another level: not recorded
  EXPECT_TRUE(remover.ShouldRemoveCollectible(*board[0][0], 12, 12));
  EXPECT_TRUE(remover.ShouldRemoveCollectible(*board[1][1], 12, 12));
  EXPECT_FALSE(remover.ShouldRemoveCollectible(*board[0][1], 12, 12));

  // Keeps the document alive; the reference below is just a shorter name for it.
  auto documentPtr = MakeAttr<AttrDic>();
  AttrDic& document = *documentPtr;
  remover.Serialize(document);
  EXPECT_EQ(
      document.ToString(),
      "{collectible_remover = {level = 12, positions = [{row = 0, column = 0},{row = 1, column = 1}]}}");
  CollectibleRemover reread(document);
  EXPECT_EQ(reread.Positions(), remover.Positions());
  EXPECT_EQ(reread.HighestLevelSaved(), 12);
  // A document without the remover's entry gives an empty remover.
  EXPECT_TRUE(CollectibleRemover(*MakeAttr<AttrDic>()).Positions().empty());

  // With 13 as the last argument in place of 12, the recorded positions are dropped as part of the
  // question, so this call changes state although it reads like a query.
  EXPECT_FALSE(remover.ShouldRemoveCollectible(*board[0][0], 12, 13));
  EXPECT_TRUE(remover.Positions().empty());
  EXPECT_FALSE(remover.ShouldRemoveCollectible(*board[0][0], 12, 13));
}

TEST(FinishedDailyPuzzle, LifeAndStoredForm) {
  FinishedDailyPuzzleModel first("20240301", 2, true, false, true);
  // A lower result keeps the best one: 1 leaves the 2 standing, while the 3 further down replaces
  // it.
  first.UpdatePuzzleResults(1);
  EXPECT_EQ(first.AchievedRewards, 2);
  EXPECT_TRUE(first.Repeating);
  first.UpdatePuzzleResults(3);
  EXPECT_EQ(first.AchievedRewards, 3);
  // Starting again clears Finished but leaves Repeating set.
  first.RepeatDailyPuzzle();
  EXPECT_FALSE(first.Finished);
  EXPECT_TRUE(first.Repeating);

  FinishedDailyPuzzleModel earlier("20240215");
  // Replaying marks the puzzle as paid and repeating; Played stays false until a result comes in.
  earlier.ReplayOldPuzzle();
  EXPECT_TRUE(earlier.Repeating);
  EXPECT_TRUE(earlier.Payed);
  EXPECT_FALSE(earlier.Played);

  FinishedDailyPuzzleParser parser;
  auto stored = parser.Serialize(earlier);
  EXPECT_EQ(stored->ToString(),
            "{date_id = 20240215, rewards = 0, finished = False, repeating = True, played = False, payed = "
            "True}")
      << "a bought past puzzle stays bought";
  FinishedDailyPuzzleModel back = parser.Deserialize(*stored);
  EXPECT_EQ(back.DateId, "20240215");
  EXPECT_TRUE(back.Repeating);
  EXPECT_TRUE(back.Payed);
  // Deserialize gave this record Payed as true, yet the text below has no payed member: after a
  // result the paid mark is gone, and the member is written just for a paid record.
  back.UpdatePuzzleResults(2);
  EXPECT_EQ(parser.Serialize(back)->ToString(),
            "{date_id = 20240215, rewards = 2, finished = True, repeating = True, played = True}")
      << "a record not paid is written as before";
  auto older = parser.Serialize(earlier);
  older->Remove(FinishedDailyPuzzleParser::_kPayed);
  EXPECT_FALSE(parser.Deserialize(*older).Payed) << "a save from before the field reads as not paid";
  // An empty document is valid input: each field falls back to its empty, zero or false value.
  FinishedDailyPuzzleModel empty = parser.Deserialize(*MakeAttr<AttrDic>());
  EXPECT_EQ(empty.DateId, "");
  EXPECT_EQ(empty.AchievedRewards, 0);
  EXPECT_FALSE(empty.Repeating || empty.Finished || empty.Played || empty.Payed);
}

}  // namespace
