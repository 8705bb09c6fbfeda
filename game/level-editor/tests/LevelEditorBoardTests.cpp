#include <gtest/gtest.h>

#include "game/features/ListExtensions.hpp"
#include "game/level-editor/LevelEditorBoard.hpp"
#include "game/level-editor/WordFreq.hpp"
#include "game/level-editor/tests/TestSupport.hpp"
#include "platform/engyn/core/Random.hpp"

using namespace LevelEditorTests;

namespace {

class LevelEditorBoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFixture(_dictionary, "tiny");
    _previous = ListExtensions::SetSeedSource([] { return static_cast<int32_t>(Engyn::Random::NextUInt()); });
    Engyn::Random::InitState(42);
  }
  void TearDown() override { ListExtensions::SetSeedSource(std::move(_previous)); }

  // Rows of text, '.' for an empty cell.
  void Type(LevelEditorBoard& board, const std::vector<std::string>& rows) {
    std::vector<std::vector<std::string>> data;
    for (const auto& row : rows) {
      data.emplace_back();
      for (char c : row) data.back().push_back(c == '.' ? "" : std::string(1, c));
    }
    board.SetBoardCells(data, static_cast<int32_t>(rows.size()), static_cast<int32_t>(rows.front().size()));
  }

  WordFreqDictionary _dictionary;
  ListExtensions::SeedSource _previous;
};

std::vector<std::string> Words(const std::vector<CrossWord>& words) {
  std::vector<std::string> texts;
  for (const auto& w : words) texts.push_back(w.Word);
  return texts;
}

}  // namespace

TEST_F(LevelEditorBoardTest, TheGridCheckIgnoresSingleLettersAndRefusesShortAndRepeatedWords) {
  LevelEditorBoard board(_dictionary, 6, 7);
  Type(board, {"cat.x.", "......", "tact..", "......", "cat...", ".....a", ".....b"});
  board.ValidateBoardWords(true);
  EXPECT_EQ(Words(board.CrossWords()), (std::vector<std::string>{"cat", "tact"}));
  // The second cat and the two-letter run are invalid; x stands alone.
  EXPECT_EQ(Words(board.InvalidCrossWords()), (std::vector<std::string>{"cat", "ab"}));
  EXPECT_FALSE(board.IsValidBoard());
  EXPECT_EQ(board.InvalidCrossWords()[1].Direction, WordDirection::VERTICAL);
  EXPECT_EQ(board.InvalidCrossWords()[1].Position, Engyn::Vector2Int(5, 5));
}

TEST_F(LevelEditorBoardTest, TheLongestBoardWordJoinsTwoDictionaryWordsOfTheSameLength) {
  LevelEditorBoard board(_dictionary, 6, 6);
  Type(board, {"cats..", "......", "dogs..", "......", "......", "......"});
  board.ValidateBoardWords(true);
  EXPECT_EQ(board.LongestBoardWord(), "catsdog");
  board.CheckLettersUsed();
  EXPECT_EQ(board.LongestBoardWord(), "dogscat");
}

TEST_F(LevelEditorBoardTest, FillingWritesUpperCaseAndStopsAtTheEdgeWithItsLogLine) {
  LevelEditorBoard board(_dictionary, 4, 3);
  EXPECT_TRUE(board.FillBoardCells(
      {{"cat", 0, 0, WordDirection::HORIZONTAL}, {"tea", 2, 0, WordDirection::VERTICAL}}));
  EXPECT_EQ(*board.GetBoardCell(0, 0), "C");
  EXPECT_EQ(*board.GetBoardCell(2, 2), "A");
  EXPECT_EQ(board.GetBoardCell(3, 0), nullptr);
  EXPECT_FALSE(board.FillBoardCells({{"dogs", 1, 1, WordDirection::HORIZONTAL}}));
  EXPECT_EQ(board.LogText(), "Word DOGS doesn't fit in the board");
}

TEST_F(LevelEditorBoardTest, TheLayoutRunsFromRowZeroAndColumnZeroInUpperCase) {
  LevelEditorBoard board(_dictionary, 6, 6);
  board.FillBoardCells({{"cat", 0, 0, WordDirection::HORIZONTAL}, {"tact", 2, 0, WordDirection::VERTICAL}});
  board.ValidateBoardWords(true);
  board.CheckLettersUsed();
  const auto layout = board.GetCurrentLevelLayoutData();
  EXPECT_EQ(layout.letters, (std::vector<std::string>{"T", "A", "C", "T"}));
  const std::vector<std::vector<std::string>> expected = {
      {"C", "A", "T"}, {"", "", "A"}, {"", "", "C"}, {"", "", "T"}};
  EXPECT_EQ(layout.board, expected);
  int32_t minX, minY, maxX, maxY;
  LevelEditorBoard(_dictionary, 5, 4).GetBoardLimits(minX, minY, maxX, maxY);
  EXPECT_EQ(std::vector<int32_t>({minX, minY, maxX, maxY}), std::vector<int32_t>({5, 4, 0, 0}));
}

TEST_F(LevelEditorBoardTest, PossibleWordsStartWithOnlyTheWheelWordSelected) {
  LevelEditorBoard board(_dictionary, 6, 6);
  board.SetInputWord(" tact ");
  board.OnCheckPossibleWords();
  std::vector<std::string> words;
  for (const auto& b : board.WordButtons()) words.push_back(b.Word->Text + (b.Selected ? "*" : ""));
  // Most frequent first: cat 5, act 4, tact 3.
  EXPECT_EQ(words, (std::vector<std::string>{"cat", "act", "tact*"}));
}

TEST_F(LevelEditorBoardTest, RandomWordsKeepTheWheelWordAndAddTheRest) {
  LevelEditorBoard board(_dictionary, 6, 6);
  ASSERT_TRUE(board.GetRandomMasterWord(4, 0.1f, 3));
  EXPECT_EQ(board.InputWord(), "tact");
  EXPECT_FALSE(board.GetRandomMasterWord(8, 0, 10));
  board.AddRandomWordsToBoardImpl(2, 0);
  int selected = 0;
  for (const auto& b : board.WordButtons()) selected += b.Selected;
  EXPECT_EQ(selected, 2);
  EXPECT_TRUE(board.WordButtons()[2].Selected);
}

TEST_F(LevelEditorBoardTest, GenerateBoardLaysOutTheSelectedWordsOrLogsTheMissingOnes) {
  LevelEditorBoard board(_dictionary, 6, 6);
  board.SetInputWord("tact");
  board.OnCheckPossibleWords();
  board.AddRandomWordsToBoardImpl(3, 0);
  ASSERT_TRUE(board.GenerateBoard());
  EXPECT_EQ(board.CrossWords().size(), 3u);
  EXPECT_TRUE(board.LogText().empty());

  std::vector<std::shared_ptr<WordFreq>> chosen = {_dictionary.WordToFrequencies().at("cat"),
                                                   _dictionary.WordToFrequencies().at("fuzzy")};
  board.SetChosenWordList(chosen);
  EXPECT_FALSE(board.TryGenerateBoard());
  EXPECT_EQ(board.LogText(), "Missing 1 word/s from the words selected");
  EXPECT_FALSE(board.GenerateBoard());
}
