#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/level-editor/BoardLayoutGenerator.hpp"
#include "game/level-editor/WordFreq.hpp"
#include "game/level-editor/WordFreqExtensions.hpp"
#include "game/level-editor/tests/TestSupport.hpp"
#include "platform/engyn/core/Random.hpp"

using namespace LevelEditorTests;

namespace {

struct LayoutTest : ::testing::Test {
  WordFreqDictionary dictionary;
  void SetUp() override {
    LoadFixture(dictionary, "editor");
    Engyn::Random::InitState(7);
  }

  // The new words sit on the old places, agree at every crossing, differ from each other and come
  // from one master word of the old master's length other than it.
  void ExpectSameLayout(const std::vector<CrossWord>& oldBoard, const std::vector<CrossWord>& newBoard,
                        const std::string& oldMaster) {
    ASSERT_EQ(newBoard.size(), oldBoard.size());
    for (const auto& place : oldBoard) {
      auto it = std::find_if(newBoard.begin(), newBoard.end(), [&](const CrossWord& w) {
        return w.Position == place.Position && w.Direction == place.Direction && w.Length() == place.Length();
      });
      ASSERT_NE(it, newBoard.end()) << place.Word;
    }
    std::set<std::string> texts;
    for (const auto& a : newBoard) {
      texts.insert(a.Word);
      for (const auto& b : newBoard)
        if (a.IsCrossing(b)) {
          EXPECT_TRUE(a.IsValidCrossing(b)) << a.Word << " " << b.Word;
        }
    }
    EXPECT_EQ(texts.size(), newBoard.size());
    bool oneMaster = false;
    for (const auto& master : dictionary.ByLength().at(int32_t(oldMaster.size()))) {
      if (master->Text == oldMaster) continue;
      oneMaster |= std::all_of(newBoard.begin(), newBoard.end(), [&](const CrossWord& w) {
        return WordFreqExtensions::CanBeGeneratedBy(WordFreq(w.Word, 0), *master);
      });
    }
    EXPECT_TRUE(oneMaster);
  }
};

TEST_F(LayoutTest, RefillsTwoCrossingWordsFromAnotherMasterWord) {
  // cats across the top, act down from its a.
  const std::vector<CrossWord> board{{"cats", 0, 0, WordDirection::HORIZONTAL},
                                     {"act", 1, 0, WordDirection::VERTICAL}};
  for (int32_t run = 0; run < 5; ++run) {
    auto layout = BoardLayoutGenerator::GetNewLayout("cats", board, dictionary);
    ASSERT_TRUE(layout.has_value());
    ExpectSameLayout(board, *layout, "cats");
    // The longest place is filled first.
    EXPECT_EQ(layout->front().Length(), 4);
  }
}

TEST_F(LayoutTest, FillsEachGroupOfWordsOnItsOwn) {
  const std::vector<CrossWord> board{{"cats", 0, 0, WordDirection::HORIZONTAL},
                                     {"act", 0, 2, WordDirection::HORIZONTAL}};
  auto layout = BoardLayoutGenerator::GetNewLayout("cats", board, dictionary);
  ASSERT_TRUE(layout.has_value());
  ExpectSameLayout(board, *layout, "cats");
}

TEST_F(LayoutTest, RepeatsFromOneSeed) {
  const std::vector<CrossWord> board{{"cats", 0, 0, WordDirection::HORIZONTAL},
                                     {"act", 1, 0, WordDirection::VERTICAL}};
  Engyn::Random::InitState(99);
  auto first = BoardLayoutGenerator::GetNewLayout("cats", board, dictionary);
  Engyn::Random::InitState(99);
  auto second = BoardLayoutGenerator::GetNewLayout("cats", board, dictionary);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(*first, *second);
}

TEST_F(LayoutTest, GivesNoneWithoutAMasterWordOfTheLengthOrAFilling) {
  const std::vector<CrossWord> board{{"cats", 0, 0, WordDirection::HORIZONTAL},
                                     {"act", 1, 0, WordDirection::VERTICAL}};
  EXPECT_FALSE(BoardLayoutGenerator::GetNewLayout("abcdefghi", board, dictionary).has_value());
  // Five four-letter words across: no four-letter master spells five.
  const std::vector<CrossWord> three{{"cats", 0, 0, WordDirection::HORIZONTAL},
                                     {"pots", 0, 2, WordDirection::HORIZONTAL},
                                     {"stop", 0, 4, WordDirection::HORIZONTAL},
                                     {"tops", 0, 6, WordDirection::HORIZONTAL},
                                     {"spot", 0, 8, WordDirection::HORIZONTAL}};
  EXPECT_FALSE(BoardLayoutGenerator::GetNewLayout("cats", three, dictionary).has_value());
}

TEST_F(LayoutTest, StopsAtThePlacementBudgetAndLogsItOnce) {
  ScopedConsoleCapture capture;
  const std::vector<CrossWord> board{{"cats", 0, 0, WordDirection::HORIZONTAL},
                                     {"act", 1, 0, WordDirection::VERTICAL}};
  EXPECT_FALSE(BoardLayoutGenerator::GetNewLayout("cats", board, dictionary, 1).has_value());
  ASSERT_EQ(capture.log->Warnings.size(), 1u);
  EXPECT_NE(capture.log->Warnings[0].find("Layout search stopped after 1 placements"), std::string::npos);
}

TEST(LayoutOrder, PlacesFollowTheCrossingsBreadthFirst) {
  // a across, b and d down through it, c across the foot of b, e apart: its own group, last.
  const std::vector<CrossWord> board{{"aaaaa", 0, 1, WordDirection::HORIZONTAL},
                                     {"bbbb", 1, 0, WordDirection::VERTICAL},
                                     {"cc", 0, 3, WordDirection::HORIZONTAL},
                                     {"ddd", 4, 0, WordDirection::VERTICAL},
                                     {"ee", 8, 8, WordDirection::HORIZONTAL}};
  // Any letters agree: each candidate is one letter repeated.
  BoardLayoutGenerator::PossibleWords words;
  for (int32_t length = 2; length <= 5; ++length)
    for (char c = 'p'; c <= 'z'; ++c)
      words[length].push_back(std::make_shared<WordFreq>(std::string(length, c), 1));
  BoardLayoutGenerator::SearchBudget budget;
  auto filled = BoardLayoutGenerator::TryMatchLayout(board, words, budget);
  ASSERT_NE(filled, nullptr);
  std::vector<Engyn::Vector2Int> places;
  for (const auto& w : filled->CurrentBoard) places.push_back(w.Position);
  EXPECT_EQ(places, (std::vector<Engyn::Vector2Int>{{0, 1}, {1, 0}, {4, 0}, {0, 3}, {8, 8}}));
  // Crossing letters agree, so the words down take the letters across.
  EXPECT_EQ(filled->CurrentBoard[1].Word, filled->CurrentBoard[0].Word.substr(0, 4));
}

TEST(LayoutHelpers, LongestCrossingAndSizes) {
  const std::vector<CrossWord> board{{"abc", 0, 0, WordDirection::HORIZONTAL},
                                     {"axyz", 0, 0, WordDirection::VERTICAL},
                                     {"defg", 5, 5, WordDirection::HORIZONTAL}};
  EXPECT_EQ(BoardLayoutGenerator::GetLongestWord(board)->Word, "axyz");
  EXPECT_EQ(BoardLayoutGenerator::GetLongestWordNotVisited(board, {"axyz"})->Word, "defg");
  EXPECT_EQ(BoardLayoutGenerator::GetLongestWord({}), nullptr);
  EXPECT_EQ(BoardLayoutGenerator::GetCrossingWords(board, board[0]).size(), 1u);
  const std::unordered_set<std::string> ignored{"axyz"};
  EXPECT_TRUE(BoardLayoutGenerator::GetCrossingWords(board, board[0], &ignored).empty());
  EXPECT_EQ(BoardLayoutGenerator::GetUsedWordsSizeFrequency(board),
            (std::map<int32_t, int32_t>{{3, 1}, {4, 2}}));
}

}  // namespace
