/*
 * Checks the crossword generator from the outside and its building blocks one by one. The
 * generator tests share a fixture that fixes the random state, then call Generate and inspect the
 * returned words; a helper tests the layout rules on 200 generated boards. Plain tests below them
 * pin the rules for a pair of words, the board checks and scores, and the two grid records that
 * compare candidates. Coordinates grow to the right in x and downwards in y, and a word's MaxX or
 * MaxY along its own direction is exclusive, one past the last letter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/features/ListExtensions.hpp"
#include "game/level-editor/BestGeneratedGrid.hpp"
#include "game/level-editor/CrossWordGenerator.hpp"
#include "game/level-editor/ReorganizedGrid.hpp"
#include "platform/engyn/core/Random.hpp"

namespace {

// Unseeded shuffles draw from the engine's generator, as the content tool sets them up.
class CrossWordGeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetSeedSource hands back the source it replaces. It is kept so that TearDown can restore it
    // and later tests don't inherit this one.
    _previous = ListExtensions::SetSeedSource([] { return static_cast<int32_t>(Engyn::Random::NextUInt()); });
    // Starting each test from one fixed state makes its layouts independent of which tests ran
    // before it.
    Engyn::Random::InitState(1234);
  }
  void TearDown() override { ListExtensions::SetSeedSource(std::move(_previous)); }
  ListExtensions::SeedSource _previous;
};

// A horizontal word advances in x and a vertical one in y: "tea" placed downwards from (2, 0)
// covers (2, 0), (2, 1) and (2, 2).
std::set<std::pair<int, int>> Cells(const CrossWord& w) {
  std::set<std::pair<int, int>> cells;
  for (int i = 0; i < w.Length(); ++i)
    cells.insert(w.Direction == WordDirection::HORIZONTAL ? std::pair{w.Position.x + i, w.Position.y}
                                                          : std::pair{w.Position.x, w.Position.y + i});
  return cells;
}

// Uses EXPECT throughout, so one bad board reports all its violations; the text in what tells
// which board it was.
void ExpectInvariants(const std::vector<CrossWord>& board, const std::string& what) {
  std::set<std::pair<int, int>> filled;
  for (const auto& w : board) {
    EXPECT_GE(w.Position.x, 0) << what;
    EXPECT_GE(w.Position.y, 0) << what;
    for (auto c : Cells(w)) filled.insert(c);
  }
  // Each filled cell is tried as the top left corner of a 2 x 2 square, which finds any full
  // square exactly once.
  for (auto [x, y] : filled)
    EXPECT_FALSE(filled.count({x + 1, y}) && filled.count({x, y + 1}) && filled.count({x + 1, y + 1}))
        << what << ": full block at " << x << "," << y;
  // Pairs are visited in both orders. That lets the checks below handle one arrangement each, such
  // as a left of b, or a vertical and b horizontal, and leave the mirrored one to the other visit.
  for (size_t i = 0; i < board.size(); ++i)
    for (size_t j = 0; j < board.size(); ++j) {
      if (i == j) continue;
      const CrossWord& a = board[i];
      const CrossWord& b = board[j];
      if (a.Direction == b.Direction) {
        if (a.Direction == WordDirection::HORIZONTAL && a.Position.y == b.Position.y &&
            a.Position.x < b.Position.x) {
          // MaxX is exclusive, so the strict comparison demands an empty cell between the words.
          // "cat" at x = 0 has MaxX 3: a neighbour at 4 passes and one at 3 fails.
          EXPECT_LT(a.MaxX(), b.Position.x)
              << what << ": " << a.Word << " and " << b.Word << " touch in a row";
        }
        if (a.Direction == WordDirection::VERTICAL && a.Position.x == b.Position.x &&
            a.Position.y < b.Position.y) {
          EXPECT_LT(a.MaxY(), b.Position.y)
              << what << ": " << a.Word << " and " << b.Word << " touch in a column";
        }
      } else if (a.Direction == WordDirection::VERTICAL) {
        // The columns directly before and after a horizontal word are closed to vertical words
        // over their whole height, even where the two words are many rows apart.
        EXPECT_NE(a.Position.x, b.MaxX()) << what << ": " << a.Word << " in the column after " << b.Word;
        EXPECT_NE(a.Position.x, b.Position.x - 1)
            << what << ": " << a.Word << " in the column before " << b.Word;
        // IsCrossing looks at the positions alone; IsValidCrossing also needs the same letter in
        // the shared cell.
        if (a.IsCrossing(b)) {
          EXPECT_TRUE(a.IsValidCrossing(b)) << what;
        }
      }
    }
}

}  // namespace

TEST_F(CrossWordGeneratorTest, OneWordStandsAloneAtTheOrigin) {
  const auto board = CrossWordGenerator::Generate({"moss"}, 8, 8, {});
  ASSERT_EQ(board.size(), 1u);
  EXPECT_EQ(board[0].Word, "moss");
  EXPECT_EQ(board[0].Position, Engyn::Vector2Int(0, 0));
}

// A word that cannot cross the others is left out, not placed apart. Which of the two remains
// depends on the random state, so either is accepted.
TEST_F(CrossWordGeneratorTest, WordsWithoutACommonLetterGiveOneWordOnly) {
  const auto board = CrossWordGenerator::Generate({"cat", "dog"}, 8, 8, {});
  ASSERT_EQ(board.size(), 1u);
  EXPECT_TRUE(board[0].Word == "cat" || board[0].Word == "dog");
}

TEST_F(CrossWordGeneratorTest, NoWordsAndNoScoreGiveAnEmptyBoard) {
  EXPECT_TRUE(CrossWordGenerator::Generate({}, 8, 8, {}).empty());
  // Every layout is wider or taller than a 2 x 2 grid, so every score is 0.
  EXPECT_TRUE(CrossWordGenerator::Generate({"stone", "notes"}, 2, 2, {}).empty());
}

TEST_F(CrossWordGeneratorTest, WithAllWeightsZeroABoardPlacingEveryWordWins) {
  // The four words share letters and have room in 8 x 8, so a size of 4 shows that none was
  // dropped although no weight favours a layout.
  const auto board = CrossWordGenerator::Generate({"stone", "notes", "tones", "one"}, 8, 8, {0, 0, 0});
  EXPECT_EQ(board.size(), 4u);
}

TEST_F(CrossWordGeneratorTest, TwoHundredRandomWordSetsKeepTheLayoutRules) {
  const std::vector<std::string> pool = {"stone", "notes", "tones", "onset", "nest", "tone", "note", "sent",
                                         "ton",   "net",   "one",   "son",   "toe",  "eon",  "nose", "snot",
                                         "rates", "stare", "tears", "star",  "rats", "tar",  "art",  "eat",
                                         "tea",   "ate",   "sea",   "east",  "seat", "rest", "tree", "steer"};
  for (int set = 0; set < 200; ++set) {
    // The set number seeds both the engine's generator and the shuffle, so a failing set can be
    // repeated from the number in its message.
    Engyn::Random::InitState(set);
    std::vector<std::string> words = pool;
    ListExtensions::Shuffle(words, set);
    // Gives 3 to 8 words: set 5 takes 8 and set 6 starts again at 3. The pool holds 32, so this
    // only ever shortens the list.
    words.resize(static_cast<size_t>(3 + set % 6));
    const auto board = CrossWordGenerator::Generate(words, 8, 8, {});
    ASSERT_FALSE(board.empty());
    ExpectInvariants(board, "set " + std::to_string(set));
  }
}

TEST_F(CrossWordGeneratorTest, TheSameStateGivesTheSameLayout) {
  const std::vector<std::string> words = {"garden", "danger", "range", "anger", "dare", "read"};
  Engyn::Random::InitState(77);
  const auto first = CrossWordGenerator::Generate(words, 8, 8, {});
  // The first run has drawn from the generator and moved its state on, so it must be reset before
  // the layouts can be compared.
  Engyn::Random::InitState(77);
  EXPECT_EQ(CrossWordGenerator::Generate(words, 8, 8, {}), first);
}

// The check is not symmetric: a needs one empty cell before a word to its right but two after a
// word to its left. "cat" at 0 accepts "dog" at 4, while "cat" at 4 rejects "dog" at 0, so
// swapping caller and argument can change the answer.
TEST(CrossWord, IntersectionRulesBetweenTwoWords) {
  using D = WordDirection;
  struct Case {
    CrossWord a, b;
    bool valid;
    const char* why;
  } cases[] = {
      {{"cat", 0, 0, D::HORIZONTAL}, {"dog", 4, 0, D::HORIZONTAL}, true, "one empty cell to the right"},
      {{"cat", 0, 0, D::HORIZONTAL}, {"dog", 3, 0, D::HORIZONTAL}, false, "touching to the right"},
      {{"cat", 4, 0, D::HORIZONTAL},
       {"dog", 0, 0, D::HORIZONTAL},
       false,
       "one empty cell to the left is not enough"},
      {{"cat", 5, 0, D::HORIZONTAL}, {"dog", 0, 0, D::HORIZONTAL}, true, "two empty cells to the left"},
      {{"cat", 0, 0, D::HORIZONTAL}, {"dog", 0, 1, D::HORIZONTAL}, true, "another row"},
      {{"cat", 0, 0, D::HORIZONTAL}, {"tea", 2, 0, D::VERTICAL}, true, "crossing on t"},
      {{"cat", 0, 0, D::HORIZONTAL}, {"ear", 2, 0, D::VERTICAL}, false, "crossing on different letters"},
      {{"cat", 0, 0, D::HORIZONTAL},
       {"ear", 3, 5, D::VERTICAL},
       false,
       "the column after the end, far below"},
      {{"cat", 1, 0, D::HORIZONTAL}, {"ear", 0, 5, D::VERTICAL}, false, "the column before the start"},
      {{"cat", 0, 3, D::HORIZONTAL},
       {"ear", 6, 0, D::VERTICAL},
       false,
       "the row just below the vertical word"},
      {{"cat", 0, 4, D::HORIZONTAL},
       {"ear", 6, 0, D::VERTICAL},
       true,
       "two rows below, away from the columns"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.a.IsValidIntersection(c.b), c.valid) << c.why;
  // Both words cover (1, 0), where "cat" has an a and "bed" an e. They cross, but not validly.
  EXPECT_TRUE(CrossWord("cat", 0, 0, D::HORIZONTAL).IsCrossing(CrossWord("bed", 1, -1, D::VERTICAL)));
  EXPECT_FALSE(CrossWord("cat", 0, 0, D::HORIZONTAL).IsValidCrossing(CrossWord("bed", 1, -1, D::VERTICAL)));
}

TEST(CrossWordGeneratorScores, BlocksLimitsAndIntersections) {
  using D = WordDirection;
  const std::vector<CrossWord> board = {{"cat", 0, 0, D::HORIZONTAL}, {"cow", 0, 0, D::VERTICAL}};
  // "ow" at (1, 1) would fill the square formed with (0, 0), (1, 0) and (0, 1). One row lower, (1,
  // 1) stays empty and the board passes, although "ow" then starts right beside the vertical
  // "cow".
  EXPECT_FALSE(CrossWordGenerator::IsValidBoard(board, {"ow", 1, 1, D::HORIZONTAL}));
  EXPECT_TRUE(CrossWordGenerator::IsValidBoard(board, {"ow", 1, 2, D::HORIZONTAL}));
  int maxX = 0, maxY = 0, minX = 0, minY = 0;
  CrossWordGenerator::ComputeBoardLimits({{"cat", -2, 3, D::HORIZONTAL}}, maxX, maxY, minX, minY);
  // "cat" from x = -2 ends at the exclusive 1. minY is 0 although the word lies in row 3, so the
  // box still reaches up to row 0.
  EXPECT_EQ(std::vector<int>({maxX, maxY, minX, minY}), std::vector<int>({1, 3, -2, 0}));
  // The box runs to the exclusive ends, 4 x 4: one cell covered twice, 11 empty: (1 - 11) / 6.
  EXPECT_FLOAT_EQ(CrossWordGenerator::GetIntersectionScore(board), -10.0f / 6.0f);
}

// Lower values are better. The number fields start at the largest float, so any ordinary board
// beats a fresh grid. Once 0.5 is stored, a first argument of 1 loses even though the second
// argument is below the stored 2.
TEST(BestGeneratedGrid, AFreshGridTakesAnyBoardAndWritesItsReportLine) {
  BestGeneratedGrid grid(5);
  EXPECT_TRUE(grid.IsOtherBetter(3.0e38f, 1.0f));
  EXPECT_TRUE(grid.IsOtherBetter(0.5f, 2.0f));
  grid.BoardValue = 0.5f;
  grid.GridMediocrityScore = 2.0f;
  EXPECT_FALSE(grid.IsOtherBetter(1.0f, 1.0f));
  EXPECT_TRUE(grid.IsOtherBetter(0.25f, 1.0f));
  grid.TargetDifficulty = 27;
  grid.IssueWhileSeparatingWord = true;
  // The line is compared as exact text: whole floats have no decimals, the largest float has seven
  // digits, and the flag is capitalised.
  EXPECT_EQ(grid.GenerateReportString(), "5,27,0.5,2,True");
  EXPECT_EQ(BestGeneratedGrid(3).GenerateReportString(), "3,3.402823E+38,3.402823E+38,3.402823E+38,False");
}

// A smaller BiggestDimension wins, and a full grid gives 0. The gap in early, at row 0 and column
// 1, gives 1 and so beats late with its 2.
TEST(ReorganizedGrid, TheFarthestEmptyCellDecides) {
  ReorganizedGrid full({{"A", "B"}, {"C", "D"}});
  ReorganizedGrid late({{"A", "B", "C"}, {"D", "E", ""}});
  ReorganizedGrid early({{"A", std::nullopt}, {"C", "D"}});
  EXPECT_EQ(full.BiggestDimension(), 0);
  EXPECT_EQ(late.BiggestDimension(), 2);
  EXPECT_EQ(early.BiggestDimension(), 1);
  EXPECT_TRUE(early.IsBetterThan(late));
  EXPECT_FALSE(late.IsBetterThan(early));
  // DataBoard is indexed by row first, then by column.
  EXPECT_EQ(late.DataBoard()[1][1], "E");
}
