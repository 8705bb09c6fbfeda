#include <gtest/gtest.h>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "game/level-editor/LevelValidation.hpp"
#include "game/level-editor/tests/TestSupport.hpp"
#include "platform/engyn/core/Random.hpp"

using namespace LevelEditorTests;
using namespace Lanternfold::Attributes;

namespace {

using Board = LevelValidation::Board;
using Pos = LevelValidation::GridPosition;

// Rows of letters, "." for an empty cell.
Board Grid(const std::vector<std::string>& rows) {
  Board board;
  for (const auto& row : rows) {
    board.emplace_back();
    for (char c : row) board.back().push_back(c == '.' ? "" : std::string(1, c));
  }
  return board;
}

LevelEditor::LevelData Level(const std::vector<std::string>& rows, std::vector<std::string> letters = {},
                             std::string_view collectibles = {}) {
  LevelEditor::LevelData level;
  level.level_id = 12;
  level.layout = LevelLayoutData{std::move(letters), Grid(rows)};
  if (!collectibles.empty()) level.collectibles = JsonAttrParser().ParseString(collectibles);
  return level;
}

std::string Json(const AttrPtr<Attr>& value) {
  return value ? JsonAttrSerializer().SerializeString(value) : "null";
}

// CAT across with its A going down as AX; a separate DOG two rows under it.
const std::vector<std::string> kCrossAndCoinWord{"CAT..", ".X...", ".....", "DOG.."};

TEST(LevelValidation, CoinCellsAreTheSeparateWordsRowMajor) {
  EXPECT_EQ(LevelValidation::FindCoinsCells(Grid(kCrossAndCoinWord)),
            (std::vector<Pos>{{3, 0}, {3, 1}, {3, 2}}));
  // No crossing at all: every word cell; a lone letter never.
  EXPECT_EQ(LevelValidation::FindCoinsCells(Grid({"AB.", "...", "..C"})), (std::vector<Pos>{{0, 0}, {0, 1}}));
  // A word touching the crossword is part of it.
  EXPECT_TRUE(LevelValidation::FindCoinsCells(Grid({"CAT", ".XY"})).empty());
  EXPECT_TRUE(LevelValidation::FindCoinsCells({}).empty());
  // Ragged rows read as empty beyond their end.
  EXPECT_EQ(LevelValidation::FindCoinsCells({{"A", "B", ""}, {""}}), (std::vector<Pos>{{0, 0}, {0, 1}}));
  EXPECT_TRUE(LevelValidation::CellHasLetter(Grid({"A."}), 0, 0));
  EXPECT_FALSE(LevelValidation::CellHasLetter(Grid({"A."}), 0, 1));
  EXPECT_FALSE(LevelValidation::CellHasLetter(Grid({"A."}), 1, 0));
  EXPECT_EQ(LevelValidation::ComputeGridSize(Grid({"ABC", "D"})), (Pos{2, 3}));
}

TEST(LevelValidation, CoinsComeFirstAndOtherCollectiblesKeepOrFindAFreeLetter) {
  Engyn::Random::InitState(5);
  // The bomb on C stays; the one on the cell that became empty moves to a free letter; the old coin
  // is dropped and the coin word gets its three.
  auto level =
      Level(kCrossAndCoinWord, {},
            R"([{"bomb":{"pos":[0,0],"tries":3}},{"resource":{"type":"gold","amount":1,"pos":[0,4]}},)"
            R"({"bag":{"pos":[2,3],"tries":1,"reward":{"Gold":5}}}])");
  LevelValidation::ValidateCollectibles(level);
  const std::string json = Json(level.collectibles);
  EXPECT_EQ(json.rfind(R"([{"resource":{"type":"gold","amount":1,"pos":[3,0]}},)"
                       R"({"resource":{"type":"gold","amount":1,"pos":[3,1]}},)"
                       R"({"resource":{"type":"gold","amount":1,"pos":[3,2]}},)"
                       R"({"bomb":{"pos":[0,0],"tries":3}},{"bag":{"pos":[)",
                       0),
            0u)
      << json;
  const auto list = level.collectibles->AsList();
  ASSERT_EQ(list->Count(), 5);
  const auto bagPos = LevelValidation::GetCollectiblePosition(*list->Get(4)->AsDic());
  ASSERT_TRUE(bagPos.has_value());
  // The letters left once the coins and the bomb took theirs.
  const std::vector<Pos> free{{0, 1}, {0, 2}, {1, 1}};
  EXPECT_NE(LevelValidation::FindPositionIndex(*bagPos, free), -1) << json;
}

TEST(LevelValidation, NothingLeftIsNullAndCollectiblesWithoutRoomAreDroppedWithALogLine) {
  auto empty = Level({"CAT", ".X."});
  LevelValidation::ValidateCollectibles(empty);
  EXPECT_EQ(empty.collectibles, nullptr);
  ScopedConsoleCapture capture;
  // Two letters, three bombs: the third has nowhere to go.
  auto crowded = Level({"AB", "C."}, {},
                       R"([{"bomb":{"pos":[0,0],"tries":1}},{"bomb":{"pos":[0,1],"tries":1}},)"
                       R"({"bomb":{"pos":[1,0],"tries":1}},{"bomb":{"pos":[1,1],"tries":1}}])");
  LevelValidation::ValidateCollectibles(crowded);
  EXPECT_EQ(crowded.collectibles->AsList()->Count(), 3);
  ASSERT_EQ(capture.log->Warnings.size(), 1u);
  EXPECT_EQ(capture.log->Warnings[0], "Level 12: collectible bomb at [1,1] dropped, no free letter cell");
  // A single object is read as one collectible; a lone coin is no collectible to move.
  auto single = Level({"CAT", ".X."}, {}, R"({"bomb":{"pos":[0,2],"tries":2}})");
  LevelValidation::ValidateCollectibles(single);
  EXPECT_EQ(Json(single.collectibles), R"([{"bomb":{"pos":[0,2],"tries":2}}])");
  EXPECT_FALSE(
      LevelValidation::IsCoinCollectible(*JsonAttrParser().ParseString(R"({"resource":{"type":"Gold"}})")));
  EXPECT_TRUE(
      LevelValidation::IsCoinCollectible(*JsonAttrParser().ParseString(R"({"resource":{"type":"gold"}})")));
}

TEST(LevelValidation, BoardSizeAndMasterWord) {
  const std::vector<std::string> eleven(11, "A"), twelve(12, "A");
  EXPECT_FALSE(LevelValidation::ValidateBoardSize(Level(eleven)).has_value());
  EXPECT_EQ(LevelValidation::ValidateBoardSize(Level(twelve)), "Level 12 has more than 11 rows");

  struct Case {
    std::vector<std::string> letters, expected;
  };
  for (const auto& c :
       std::vector<Case>{{{"T", "C", "A"}, {"T", "C", "A"}},  // the same letters in another order stay
                         {{"C", "A"}, {"C", "A", "T"}},       // a missing letter: the board's own
                         {{"C", "A", "T", "S"}, {"C", "A", "T"}}}) {
    auto level = Level({"CAT"}, c.letters);
    LevelValidation::ValidateMasterWord(level);
    EXPECT_EQ(level.layout->letters, c.expected);
  }
  ScopedLogCapture capture;
  auto wide = Level({"ABCDEFGHI"}, {"A"});
  LevelValidation::ValidateMasterWord(wide);
  EXPECT_EQ(wide.layout->letters.size(), 9u);
  EXPECT_EQ(capture.log->Errors,
            (std::vector<std::string>{"Master word for level 12 has more than 8 letters"}));
}

TEST(LevelValidation, CoinWordGoesAfterOneEmptySpacer) {
  Engyn::Random::InitState(1);
  // 5 rows x 7 columns: a new last row (index 6), row 5 empty.
  auto wide = Level(std::vector<std::string>(5, "ABCDEFG"));
  LevelValidation::AddCoinWord("dog", wide);
  const Board& w = wide.layout->board;
  ASSERT_EQ(w.size(), 7u);
  for (const auto& row : w) EXPECT_EQ(row.size(), 7u);
  for (const auto& cell : w[5]) EXPECT_EQ(cell, "");
  std::string last;
  for (const auto& cell : w[6]) last += cell;
  EXPECT_EQ(last, "dog");
  EXPECT_EQ(w[0][0], "A");
  // 7 rows x 5 columns: down a new column of index 6, column 5 empty.
  auto tall = Level(std::vector<std::string>(7, "ABCDE"));
  LevelValidation::AddCoinWord("mouse", tall);
  const Board& t = tall.layout->board;
  ASSERT_EQ(t.size(), 7u);
  std::string column;
  for (const auto& row : t) {
    ASSERT_EQ(row.size(), 7u);
    EXPECT_EQ(row[5], "");
    column += row[6];
  }
  EXPECT_EQ(column, "mouse");
  // A word longer than the board's side makes it that long.
  auto small = Level({"AB", "CD"});
  LevelValidation::AddCoinWord("horse", small);
  ASSERT_EQ(small.layout->board.size(), 4u);
  EXPECT_EQ(small.layout->board[3], (std::vector<std::string>{"h", "o", "r", "s", "e"}));
  EXPECT_EQ(small.layout->board[0], (std::vector<std::string>{"A", "B", "", "", ""}));
}

TEST(LevelValidation, CollectibleHelpers) {
  const std::vector<Pos> positions{{0, 1}, {2, 2}, {0, 1}};
  EXPECT_EQ(LevelValidation::FindPositionIndex({0, 1}, positions), 0);
  EXPECT_EQ(LevelValidation::FindPositionIndex({2, 2}, positions), 1);
  EXPECT_EQ(LevelValidation::FindPositionIndex({9, 9}, positions), -1);
  auto bomb = JsonAttrParser().ParseString(R"({"bomb":{"pos":[1,2],"tries":3}})");
  EXPECT_EQ(LevelValidation::GetCollectiblePosition(*bomb->AsDic()), (Pos{1, 2}));
  LevelValidation::ChangeCollectiblePosition(*bomb->AsDic(), {4, 0});
  EXPECT_EQ(Json(bomb), R"({"bomb":{"pos":[4,0],"tries":3}})");
  EXPECT_FALSE(
      LevelValidation::GetCollectiblePosition(*JsonAttrParser().ParseString(R"({"bomb":{}})")->AsDic()));
  EXPECT_EQ(LevelValidation::ComputeAvailablePositionsForCollectible(Level({"A.", ".B"})),
            (std::vector<Pos>{{0, 0}, {1, 1}}));
}

}  // namespace
