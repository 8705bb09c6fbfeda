/*
 * Checks the helpers that choose words for a level. MasterWordHelper merges words into one set of
 * letters that can spell each of them, WordUseHelper scores how recently a word was used, and
 * LevelGeneratorHelper compares master words by a number made from their sorted letters.
 * WordUseHelper keeps its table between calls, so Init has to come before any score.
 */
#include <gtest/gtest.h>

#include "game/level-editor/LevelGeneratorHelper.hpp"
#include "game/level-editor/MasterWordHelper.hpp"
#include "game/level-editor/WordFreq.hpp"
#include "game/level-editor/WordFreqExtensions.hpp"
#include "game/level-editor/WordUseHelper.hpp"
#include "game/level-editor/tests/TestSupport.hpp"
#include "game/model/AlphabetConstraints.hpp"

using namespace LevelEditorTests;

TEST(MasterWordHelper, MergesTheLettersEveryWordNeeds) {
  EXPECT_EQ(MasterWordHelper::FindMasterWord(std::vector<std::string>{"cat", "act", "tact"}), "tact");
  EXPECT_EQ(MasterWordHelper::FindMasterWord(std::vector<std::string>{"ab", "bc"}), "bca");
  EXPECT_EQ(MasterWordHelper::FindMasterWord(std::vector<std::string>{}), "");
  // Only the second a, the second t and the k are beyond what tac holds.
  EXPECT_EQ(MasterWordHelper::GetMissingChars("tac", "attack"), "atk");
  // Missing letters are grouped by letter, in the order each first appears in the word. In attack
  // the second t comes before the second a, yet the a is listed first. Here the second c is
  // missing too and stands before the k.
  EXPECT_EQ(MasterWordHelper::GetMissingChars("tac", "attacck"), "atck");
  EXPECT_EQ(MasterWordHelper::MultipleCharToStr('x', 0), "");
  EXPECT_EQ(MasterWordHelper::MultipleCharToStr('x', 3), "xxx");
}

TEST(MasterWordHelper, ReadsEveryRunOfABoardRowsThenColumns) {
  // A lone cell counts as a run in both directions, so the D gives a word in its row and again in
  // its column.
  const std::vector<std::vector<std::string>> board = {{"C", "A", "T"}, {"", "", "O"}, {"D", "", "E"}};
  EXPECT_EQ(MasterWordHelper::GetAllWords(board),
            (std::vector<std::string>{"CAT", "O", "D", "E", "C", "D", "A", "TOE"}));
  EXPECT_EQ(MasterWordHelper::FindMasterWord(board), "CATODE");
}

// AreEqual ignores the order of the letters but not their case or number, while ArraysEqual needs
// the same order.
TEST(MasterWordHelper, ComparesLetterSetsWithCase) {
  EXPECT_TRUE(MasterWordHelper::AreEqual({"T", "A", "C"}, "CAT"));
  EXPECT_FALSE(MasterWordHelper::AreEqual({"T", "A", "C"}, "cat"));
  EXPECT_FALSE(MasterWordHelper::AreEqual({"T", "A"}, "CAT"));
  const std::vector<int> a{1, 2}, b{1, 2}, c{2, 1};
  EXPECT_TRUE(MasterWordHelper::ArraysEqual(&a, &a));
  EXPECT_TRUE(MasterWordHelper::ArraysEqual(&a, &b));
  EXPECT_FALSE(MasterWordHelper::ArraysEqual(&a, &c));
  // The element type is spelled out because it cannot be deduced from nullptr.
  EXPECT_FALSE(MasterWordHelper::ArraysEqual<int>(&a, nullptr));
  EXPECT_EQ(MasterWordHelper::StringToArray("ab"), (std::vector<std::string>{"a", "b"}));
}

TEST(WordUseHelper, RepeatLevelAndMediocrityCountEarlierUsesWithinFiftyLevels) {
  WordUseHelper::Init({{40, {"moss", "fern"}}, {10, {"moss"}}, {45, {"moss"}}, {60, {"moss"}}});
  // Uses come back in level order although the table was given as 40, 10, 45, 60.
  EXPECT_EQ(WordUseHelper::GetWordUseList("moss"), (std::vector<int32_t>{10, 40, 45, 60}));
  // The uses in level 45 itself and later are not counted.
  EXPECT_FLOAT_EQ(WordUseHelper::ComputeWordRepeatLevel("moss", 45), 60.0f);
  // An earlier use adds 50 minus its distance: level 40 gives 45 and level 10 gives 15, so 60.
  // Both nonzero results here fit (repeat - 2.5f) / (50 - 2.5f) for a frequency f: with 4 that is
  // (60 - 10) / 40 = 1.25.
  EXPECT_FLOAT_EQ(WordUseHelper::ComputeWordMediocrity("moss", 45, WordFreq("moss", 4)), 1.25f);
  EXPECT_FLOAT_EQ(WordUseHelper::ComputeWordRepeatLevel("fern", 41), 49.0f);
  // A use exactly 50 levels back adds nothing.
  EXPECT_FLOAT_EQ(WordUseHelper::ComputeWordRepeatLevel("fern", 90), 0.0f);
  EXPECT_FLOAT_EQ(WordUseHelper::ComputeWordMediocrity("fern", 41, WordFreq("fern", 10)),
                  (49.0f - 25.0f) / 25.0f);
  EXPECT_FLOAT_EQ(WordUseHelper::ComputeWordRepeatLevel("lichen", 41), 0.0f);
  EXPECT_FLOAT_EQ(WordUseHelper::ComputeWordMediocrity("lichen", 41, WordFreq("lichen", 1)), 0.0f);
  WordUseHelper::Init({});
  EXPECT_FLOAT_EQ(WordUseHelper::ComputeWordRepeatLevel("moss", 45), 0.0f);
}

TEST(LevelGeneratorHelper, AMasterWordMayNotRepeatWithinAHundredPositions) {
  WordFreqDictionary dictionary;
  LoadFixture(dictionary, "tiny");
  const auto& en = AlphabetConstraints::Lang().at("en");
  const int64_t tac = WordFreqExtensions::ComputeLongValue("act", en);
  // The level is compared with the index directly: 50 and 250 are both 100 away from 150 and still
  // count as near. Spaces around the word are ignored.
  std::vector<int64_t> masters(300, 0);
  masters[150] = tac;
  struct Case {
    int32_t level;
    bool near;
  } cases[] = {{49, false}, {50, true}, {150, true}, {250, true}, {251, false}};
  for (const auto& c : cases)
    EXPECT_EQ(LevelGeneratorHelper::IsNearSameMasterWord(masters, " cat ", en, c.level), c.near) << c.level;
  EXPECT_FALSE(LevelGeneratorHelper::IsNearSameMasterWord({}, "cat", en, 1));

  LevelLayoutData layout{{"T", "C", "A"}, {}};
  EXPECT_EQ(LevelGeneratorHelper::GetOrderedWordValue(dictionary, layout), tac);
  const std::vector<LevelEditor::LevelData> table = {
      {1, layout, false, nullptr},
      {2, std::nullopt, false, nullptr},
      {3, LevelLayoutData{}, false, nullptr},
      {4, LevelLayoutData{{"S", "E", "A"}, {}}, false, nullptr}};
  // A row with no layout or an empty one gives -1 instead of being skipped, so that each entry
  // keeps the position of its row.
  EXPECT_EQ(LevelGeneratorHelper::BuildUsedMasterWordsList(table, dictionary),
            (std::vector<int64_t>{tac, -1, -1, WordFreqExtensions::ComputeLongValue("aes", en)}));
}
