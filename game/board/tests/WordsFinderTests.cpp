/*
 * Checks how the finder reads words off a grid of tiles: it takes the run across and the run down
 * through a cell, skips runs of a single tile, and keeps the words that meet the given conditions.
 * Grid builds a board from rows of text, with a level whose size may differ from those rows, and
 * the tests compare the word lists and start cells that come back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/WordConditionMissingLetters.hpp"
#include "game/board/WordsFinder.hpp"
#include "game/board/tests/BoardFixtures.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace {

using namespace BoardFixtures;
using Texts = std::vector<std::string>;

// Upper case: the letter is shown; ".": no tile.
struct Grid {
  Engyn::HeadlessHost host;
  std::shared_ptr<TestBoard> board = std::make_shared<TestBoard>();

  // The level is a full board of x whatever the rows hold; the tiles come from rows. For 2 by 2
  // the text is [["x","x"],["x","x"]]. A size larger than rows gives cells with no tile behind
  // them.
  Grid(const std::vector<std::string>& rows, int32_t levelRows, int32_t levelColumns) {
    std::string json = "[";
    for (int32_t r = 0; r < levelRows; ++r) {
      json += r ? ",[" : "[";
      for (int32_t c = 0; c < levelColumns; ++c) json += c ? ",\"x\"" : "\"x\"";
      json += "]";
    }
    board->Model().SetBoard(MakeTiles(rows), LevelFromBoard(json + "]"));
  }
  Grid(const std::vector<std::string>& rows)
      : Grid(rows, static_cast<int32_t>(rows.size()),
             static_cast<int32_t>(rows.empty() ? 0 : rows[0].size())) {}
  // The cell must hold a tile: neither the indexes nor the pointer are checked.
  TileState& At(int32_t r, int32_t c) {
    return *board->Model().Board()[static_cast<size_t>(r)][static_cast<size_t>(c)];
  }
};

TEST(WordsFinder, RunsThroughATileTable) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    Engyn::Vector2Int at;
    Texts words;
  };
  const std::vector<Case> cases = {
      {"a crossing gives across before down", {"cat", "o..", "w.."}, {0, 0}, {"cat", "cow"}},
      {"a tile of one across word", {"cat", "o..", "w.."}, {0, 2}, {"cat"}},
      {"a tile of one down word", {"cat", "o..", "w.."}, {2, 0}, {"cow"}},
      {"a lone tile gives nothing", {"a.b", "...", "c.."}, {0, 2}, {}},
      {"words end to end read as one run", {"catdog"}, {0, 1}, {"catdog"}},
      {"a gap ends a run", {"ab.cd"}, {0, 4}, {"cd"}},
      {"no tile at the cell", {"ab.cd"}, {0, 2}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Grid grid(c.rows);
    EXPECT_EQ(grid.board->Model().WordsFinder().GetWordsForTile(c.at, {}), c.words);
  }
}

TEST(WordsFinder, StartOfARunAndRaggedRowsStayInTheGrid) {
  // Row 1 is shorter than the level's columns and row 2 is missing altogether.
  Grid grid({"abc", "d"}, 3, 3);
  const WordsFinder& finder = grid.board->Model().WordsFinder();
  EXPECT_EQ(finder.GetStartingPositionForWord({0, 2}, BoardModel::KHorizontalDirection),
            Engyn::Vector2Int(0, 0));
  EXPECT_EQ(finder.GetStartingPositionForWord({1, 0}, BoardModel::KVerticalDirection),
            Engyn::Vector2Int(0, 0));
  EXPECT_EQ(finder.GetStartingPositionForWord({1, 2}, BoardModel::KHorizontalDirection),
            Engyn::Vector2Int(1, 2))
      << "no tile there: the cell itself";
  // Column 0 reads a, d and stops where row 2 is missing.
  EXPECT_EQ(finder.GetWordsForTile({0, 0}, {}), (Texts{"abc", "ad"}));
  EXPECT_EQ(finder.GetWordsForTile({0, 2}, {}), (Texts{"abc"}));
  EXPECT_TRUE(finder.GetWordsForTile({5, 7}, {}).empty());
  EXPECT_TRUE(finder.GetTiledWords({1, 1}).empty());
}

TEST(WordsFinder, MissingLettersConditionTable) {
  // "cat" across with c shown, "cow" down with c and o shown, "tip" down from t with none shown.
  Grid grid({"Cat", "O.i", "w.p"});
  const WordsFinder& finder = grid.board->Model().WordsFinder();
  struct Case {
    // Counts the letters still hidden, and the match is exact: cat lacks a and t, so it passes 2
    // but not 1 or 3.
    int32_t missing;
    Engyn::Vector2Int at;
    Texts words;
  };
  const std::vector<Case> cases = {
      {0, {0, 0}, {}}, {1, {0, 0}, {"cow"}}, {2, {0, 0}, {"cat"}}, {2, {0, 2}, {"cat"}}, {3, {0, 2}, {"tip"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    const WordConditionMissingLetters condition(c.missing);
    EXPECT_EQ(finder.GetWordsForTile(c.at, {&condition}), c.words);
  }
  // With a and t shown too, cat has no hidden letter left, while cow still waits for w.
  grid.At(0, 1).ShowLetter();
  grid.At(0, 2).ShowLetter();
  EXPECT_EQ(finder.GetCompletedWordsForTile(grid.At(0, 0)), (Texts{"cat"}));
  // cow passes the first and cat the second, so together they leave nothing.
  const WordConditionMissingLetters one(1), none(0);
  EXPECT_TRUE(finder.GetWordsForTile(grid.At(0, 0), {&one, &none}).empty()) << "every condition must hold";
  EXPECT_EQ(grid.board->Tiles.GetWordFromTile(grid.At(0, 0)), "cow");
}

}  // namespace
