/*
 * Checks two static helpers of the level editor. BoardPatternGenerator is given word lengths and
 * must return exact lists of new lengths, order included, under a fixed random seed.
 * DifficultyHelper is pointed at a folder, or handed JSON text, and asked for the target of a
 * level; the tests compare its values and count the warnings that go with a zero. It keeps its
 * patterns between calls, so its tests share a fixture that resets the folder afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/io/FileUtils.hpp"
#include "game/level-editor/BoardPatternGenerator.hpp"
#include "game/level-editor/DifficultyHelper.hpp"
#include "game/level-editor/tests/TestSupport.hpp"
#include "platform/engyn/core/Random.hpp"

using namespace LevelEditorTests;

namespace {

// The 5.f is the same for every description, and LengthsOf drops it again, so the expectations
// compare lengths alone.
BoardPatternGenerator::Descriptions Lengths(const std::vector<int32_t>& lengths) {
  BoardPatternGenerator::Descriptions list;
  for (int32_t length : lengths) list.emplace_back(length, 5.f);
  return list;
}

std::vector<int32_t> LengthsOf(const BoardPatternGenerator::Descriptions& list) {
  std::vector<int32_t> lengths;
  for (const auto& d : list) lengths.push_back(d.Length);
  return lengths;
}

TEST(BoardPatternGenerator, MakesPatternsAsSpecifiedByItsTable) {
  struct Case {
    std::vector<int32_t> given;
    int32_t addLetters, removeWord;
    std::vector<std::vector<int32_t>> patterns;
  };
  const std::vector<Case> cases{
      // One more letter spread over 6-4-3, best first; a longer longest word costs 100.
      {{6, 4, 3}, 1, 0, {{6, 5, 3}, {6, 4, 4}, {5, 5, 4}, {7, 4, 3}, {8, 3, 3}}},
      {{3, 4, 6}, 1, 0, {{6, 5, 3}, {6, 4, 4}, {5, 5, 4}, {7, 4, 3}, {8, 3, 3}}},
      {{3, 3, 3}, 0, 0, {{3, 3, 3}}},
      // Every length at 8 already: nothing more fits.
      {{8, 8}, 1, 0, {}},
      // Fewer letters than three a word.
      {{3, 3}, -1, 0, {}},
      // The two longest stay.
      {{7, 3, 5, 3}, 0, 2, {{5, 7}}},
      // Too few descriptions to draw from: nothing.
      {{7, 5}, 0, 1, {}},
      {{7, 5, 3}, 0, 2, {}},
  };
  for (const auto& c : cases) {
    // Seeded anew for each row, so that a row's result does not depend on the rows before it and
    // rows can be added or moved.
    Engyn::Random::InitState(11);
    auto list = Lengths(c.given);
    std::vector<std::vector<int32_t>> patterns;
    for (const auto& p : BoardPatternGenerator::GenerateNewPatterns(list, c.addLetters, c.removeWord))
      patterns.push_back(LengthsOf(p));
    EXPECT_EQ(patterns, c.patterns) << ::testing::PrintToString(c.given) << " +" << c.addLetters << " -"
                                    << c.removeWord;
  }
}

TEST(BoardPatternGenerator, RemoveWordOnTooFewDescriptionsChangesNothing) {
  auto list = Lengths({7, 3});
  EXPECT_FALSE(BoardPatternGenerator::RemoveWord(list, 1));
  EXPECT_EQ(LengthsOf(list), (std::vector<int32_t>{7, 3}));
  // Both entry points change their input: sorted, and less the words removed.
  auto added = Lengths({3, 6, 4});
  // The input is sorted but gains no letter: 3-6-4 becomes 6-4-3, still 13 letters. A caller that
  // wants the longer patterns must not look for them in this list.
  BoardPatternGenerator::AddLetter(added, 1);
  EXPECT_EQ(LengthsOf(added), (std::vector<int32_t>{6, 4, 3}));
  auto removed = Lengths({7, 3, 5, 3});
  EXPECT_TRUE(BoardPatternGenerator::RemoveWord(removed, 2));
  EXPECT_EQ(LengthsOf(removed), (std::vector<int32_t>{5, 7}));
}

TEST(BoardPatternGenerator, SplitsLettersInSearchOrderWithinTheWordSize) {
  EXPECT_EQ(BoardPatternGenerator::FindCombinations(4),
            (std::vector<std::vector<int32_t>>{{1, 1, 1, 1}, {2, 1, 1}, {3, 1}, {2, 2}, {4}}));
  // Zero letters can be split in one way, the empty combination, while a negative count cannot be
  // split at all. The two results must stay distinct.
  EXPECT_EQ(BoardPatternGenerator::FindCombinations(0), (std::vector<std::vector<int32_t>>{{}}));
  EXPECT_TRUE(BoardPatternGenerator::FindCombinations(-2).empty());
  // Ten letters could also be split as 10 or as 9 and 1, so this shows that the limit of 8 holds
  // during the search.
  for (const auto& combination : BoardPatternGenerator::FindCombinations(10))
    for (int32_t part : combination) EXPECT_LE(part, 8);
  // One part above 8 is enough to drop a whole combination: {1, 12} goes although its 1 would fit.
  std::vector<std::vector<int32_t>> list{{9}, {4, 4}, {1, 12}};
  BoardPatternGenerator::RemoveOutOfBoundsCombinations(list);
  EXPECT_EQ(list, (std::vector<std::vector<int32_t>>{{4, 4}}));
  EXPECT_EQ(BoardPatternGenerator::CountLetters(Lengths({6, 4, 3})), 13);
}

// DifficultyHelper is static, so a folder set by one test would still be in force in the next.
// TearDown also runs after a failed ASSERT.
struct DifficultyTest : ::testing::Test {
  void TearDown() override { DifficultyHelper::SetWorkingDirectory(""); }
};

TEST_F(DifficultyTest, PatternsRepeatTheirValuesWhateverTheirOrderInTheFile) {
  for (const char* fixture : {"difficulty/ordered", "difficulty/reversed"}) {
    DifficultyHelper::SetWorkingDirectory(DataDir(fixture));
    // Levels 1 to 100 cycle through three values, 5, 10 and -1. Level 4 is back at the first, and
    // level 100 is 99 steps past level 1, with 99 % 3 = 0, so it gives 5 again. The next pattern
    // runs from 101 to 200.
    struct Case {
      int32_t level;
      float expected;
    };
    // -1 is the reference board's own average, 42 here.
    for (const Case& c :
         std::vector<Case>{{1, 5}, {2, 10}, {3, 42}, {4, 5}, {100, 5}, {101, 20.5f}, {200, 20.5f}})
      EXPECT_FLOAT_EQ(DifficultyHelper::GetLevelDifficulty(c.level, 42.f), c.expected)
          << fixture << " " << c.level;
    // An ASSERT, because the next line indexes the list.
    ASSERT_EQ(DifficultyHelper::Patterns().size(), 2u);
    // The pattern that ends at 100 comes first for the reversed file too, so the list is in level
    // order, not file order.
    EXPECT_EQ(DifficultyHelper::Patterns()[0].Max, 100);
  }
}

TEST_F(DifficultyTest, OutsideEveryPatternOrWithoutAGoodFileTheTargetIsZeroLogged) {
  struct Case {
    const char* fixture;
    int32_t level;
  };
  for (const Case& c : std::vector<Case>{{"difficulty/ordered", 201},
                                         {"difficulty/missing", 1},
                                         {"difficulty/bad", 1},
                                         {"difficulty/truncated", 1}}) {
    // Installed before the folder is set, so that warnings from loading count as well. Each pass
    // has its own capture and starts from none.
    ScopedConsoleCapture capture;
    DifficultyHelper::SetWorkingDirectory(DataDir(c.fixture));
    EXPECT_EQ(DifficultyHelper::GetLevelDifficulty(c.level, 42.f), 0.f) << c.fixture;
    EXPECT_EQ(DifficultyHelper::GetLevelDifficulty(c.level + 1, 42.f), 0.f) << c.fixture;
    // Two lookups fail but only one warning is expected: a second zero must not log again.
    EXPECT_EQ(capture.log->Warnings.size(), 1u) << c.fixture;
  }
  // Below the Min of the pattern that covers the level: no negative index.
  ScopedConsoleCapture capture;
  EXPECT_TRUE(DifficultyHelper::LoadText(
      R"({"grid_patterns":[{"min_level":10,"max_level":20,"difficulties":[1,2,3]}]})"));
  EXPECT_EQ(DifficultyHelper::GetLevelDifficulty(5, 42.f), 0.f);
  EXPECT_EQ(DifficultyHelper::GetLevelDifficulty(9, 42.f), 0.f);
  // The index counts from min_level: 12 - 10 = 2 picks the third value, 3. Level 5 would give -5,
  // hence the zero above.
  EXPECT_FLOAT_EQ(DifficultyHelper::GetLevelDifficulty(12, 42.f), 3.f);
  EXPECT_EQ(capture.log->Warnings.size(), 1u);
}

TEST_F(DifficultyTest, TheShippedPatternsCoverEveryLevelOfTheRamp) {
  const std::string source = std::string(MG_SOURCE_DIR) + "/content-src";
  auto ramp = Lanternfold::Attributes::JsonAttrParser().ParseString(
      Lanternfold::IO::FileUtils::ReadAllText(source + "/ramp.json"));
  // The greatest "last" of all rows, so the order of the rows in the ramp does not matter.
  int32_t lastLevel = 0;
  for (const auto& row : *ramp->AsDic()->Get("levels")->AsList())
    lastLevel = std::max(lastLevel, row->AsDic()->GetValue("last")->ToInt());
  // Without this a short or empty ramp would let the loop below pass while checking little or
  // nothing.
  ASSERT_GE(lastLevel, 500);
  ScopedConsoleCapture capture;
  // The average passed below has to be nonzero, since an entry of -1 returns it and would
  // otherwise look like a level without a pattern.
  DifficultyHelper::SetWorkingDirectory(source);
  for (int32_t level = 1; level <= lastLevel; ++level)
    EXPECT_NE(DifficultyHelper::GetLevelDifficulty(level, 42.f), 0.f) << level;
  EXPECT_TRUE(capture.log->Warnings.empty());
}

}  // namespace
