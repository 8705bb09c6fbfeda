/*
 * Exercises level generation over small in-memory tables: finding a reference level, choosing
 * words, trying boards until a stop rule holds, and storing the result. A fixture loads a
 * dictionary where the eligible words share one frequency, so difficulties and averages can be
 * worked out by hand. Tests fill a reference and a target table, run a pass, then inspect the
 * target table, the returned grid and the captured log lines. Random choices come from a seeded
 * generator, and static settings such as the clock and working directory are put back after use.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/utils/TextCase.hpp"
#include "game/level-editor/ConfigManagerWriter.hpp"
#include "game/level-editor/DifficultyHelper.hpp"
#include "game/level-editor/LevelEditorBoard.hpp"
#include "game/level-editor/LevelGenerationPasses.hpp"
#include "game/level-editor/WordFreqExtensions.hpp"
#include "game/level-editor/WordUseHelper.hpp"
#include "game/level-editor/tests/TestSupport.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/core/Random.hpp"

namespace {

using Board = LevelGenerationPasses::Board;
using LevelEditor::LevelData;
using LevelEditorTests::DataDir;
using LevelEditorTests::LoadFixture;
namespace fs = std::filesystem;
// The BoardValue of a grid for which no scored board was made, so comparing with it tells success
// from failure. Reports print it as 3.402823E+38.
constexpr float kMax = std::numeric_limits<float>::max();

Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> ParseJson(const std::string& json) {
  return Lanternfold::Attributes::JsonAttrParser().ParseString(json);
}

// Splits by char, one string for each, so the words passed in must consist of single-byte letters.
std::vector<std::string> Letters(const std::string& word) {
  std::vector<std::string> letters;
  for (char c : word) letters.emplace_back(1, c);
  return letters;
}

// The collectibles text is parsed only when given; otherwise the field stays as NewLevelRecord
// made it. The id is stored as passed, so callers must keep ids in step with positions where
// Target is used.
LevelData Record(int32_t id, const std::string& letters, Board board, const std::string& collectibles = "") {
  LevelData record = LevelEditor::NewLevelRecord(id);
  record.layout = LevelLayoutData{Letters(letters), std::move(board)};
  if (!collectibles.empty()) record.collectibles = ParseJson(collectibles);
  return record;
}

// Both custom_data and hasCustomData are set, since the flag is a separate field that parsing does
// not touch. The record has no letters and no board rows.
LevelData ModeRecord(int32_t id, const std::string& mode) {
  LevelData record = Record(id, "", {});
  record.custom_data = ParseJson("{\"mode\":\"" + mode + "\"}");
  record.hasCustomData = true;
  return record;
}

// GRANT across, ANT down from its A.
Board Crossing() {
  return {{"G", "R", "A", "N", "T"}, {"", "", "N", "", ""}, {"", "", "T", "", ""}};
}
// The same with EAR apart below: a coin word of three cells.
Board WithCoinWord() {
  // The blank row keeps EAR apart: placed directly under the crossing, its R would fall in column
  // 2 and lengthen ANT to ANTR.
  Board board = Crossing();
  board.push_back({"", "", "", "", ""});
  board.push_back({"E", "A", "R", "", ""});
  return board;
}

// Loads the cells into the given board, validates them and returns the words found, sorted so that
// two results can be compared directly. Whatever the board held before is lost, and cells needs at
// least one row because its width is read from the first.
std::vector<std::string> BoardWords(LevelEditorBoard& board, const Board& cells) {
  board.EmptyBoard();
  board.SetBoardCells(cells, int32_t(cells.size()), int32_t(cells.front().size()));
  board.ValidateBoardWords(true);
  std::vector<std::string> words(board.WordsFoundInBoard().begin(), board.WordsFoundInBoard().end());
  std::sort(words.begin(), words.end());
  return words;
}

// Every word of length 3 to 7 has frequency 5 (difficulty 125); the patterns give odd levels the
// target 125 and even levels the reference board's own average.
struct Generation : ::testing::Test {
  WordFreqDictionary dictionary;
  std::unique_ptr<LevelEditorBoard> board;
  // The last argument runs the callback it receives at once, on the calling thread, so nothing is
  // left pending when a call returns.
  ConfigManagerWriter writer{{}, nullptr, [](std::function<void()> f) { f(); }};
  std::vector<std::string> log;
  std::unique_ptr<LevelGenerationPasses> passes;

  // The fixed seed gives each test the same random sequence from the start. The default grid is 10
  // columns by 11 rows; SmallGrid passes a tighter one.
  explicit Generation(int32_t columns = 10, int32_t rows = 11) {
    LoadFixture(dictionary, "generation");
    DifficultyHelper::SetWorkingDirectory(DataDir("generation"));
    Engyn::Random::InitState(2024);
    MakeBoard(columns, rows);
  }
  // The directory is a static setting that outlives the fixture, so it is reset here for the tests
  // that follow.
  ~Generation() override { DifficultyHelper::SetWorkingDirectory(""); }
  // Board and passes are replaced together, since passes is built over this particular board. The
  // hook copies each reported line into log, which is what Logged and CountLogged search.
  void MakeBoard(int32_t columns, int32_t rows) {
    board = std::make_unique<LevelEditorBoard>(dictionary, columns, rows);
    passes = std::make_unique<LevelGenerationPasses>(
        *board, dictionary, writer,
        LevelGenerationPasses::Hooks{[this](const std::string& line) { log.push_back(line); }, nullptr,
                                     nullptr});
  }
  // Both tables start from a fresh SectionData, so nothing of an earlier table remains.
  // MasterWords, GeneratedLevels and the log are left alone; a test that reruns a pass has to
  // clear those it depends on.
  void SetTables(std::vector<LevelData> reference, std::vector<LevelData> target) {
    passes->ReferenceSectionData = LevelEditor::SectionData{};
    passes->ReferenceSectionData->data = std::move(reference);
    writer.SectionData = LevelEditor::SectionData{};
    writer.SectionData->data = std::move(target);
  }
  // Looks up by position, not by level_id: level 1 is entry 0 and level 1001 is entry 1000. The
  // index is unchecked, so the level must already be in the table.
  LevelData& Target(int32_t level) { return writer.SectionData->data[size_t(level - 1)]; }
  bool Logged(const std::string& text) const {
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
  size_t CountLogged(const std::string& text) const {
    return size_t(std::count_if(log.begin(), log.end(),
                                [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
  // Gives one key for all arrangements of the same letters, whatever their case: G, R, A, N, T
  // becomes agnrt.
  static std::string Sorted(const std::vector<std::string>& letters) {
    std::string joined;
    for (const auto& l : letters) joined += l;
    return WordFreqExtensions::OrderLetters(Lanternfold::Utils::TextCase::ToLower(joined));
  }
};

TEST_F(Generation, TheReferenceLevelIsLevelLOrTheOneAThousandEarlier) {
  SetTables({Record(1, "GRANT", Crossing()), Record(2, "GRANT", Crossing()), Record(3, "GRANT", Crossing())},
            {});
  // Level 1003 falls back to 1003 - 1000 = 3, while 1004 leads to 4, which the reference table
  // does not hold. Levels 0 and 500 have no earlier level to fall back on.
  struct Case {
    int32_t level;
    int32_t referenceId;  // 0: none
  } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 0}, {500, 0}, {1001, 1}, {1003, 3}, {1004, 0}, {0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(passes->SetReferenceLevelData(c.level), c.referenceId != 0) << c.level;
    // The lookups share one passes object, so a miss must also clear the previous result: level 4
    // comes right after level 3 was found.
    EXPECT_EQ(passes->ReferenceLevelData ? passes->ReferenceLevelData->level_id : 0, c.referenceId)
        << c.level;
  }
}

TEST_F(Generation, ALevelWithoutReferenceIsSkippedWithALineAndKeepsItsReportLine) {
  SetTables({Record(1, "GRANT", Crossing())}, {Record(1, "GRANT", Crossing())});
  const BestGeneratedGrid grid = passes->GenerateLevel(500, nullptr);
  EXPECT_TRUE(Logged("Level 500 skipped")) << ::testing::PrintToString(log);
  // The fields are level, target difficulty, board value, mediocrity score and the word separation
  // flag. The three numbers still hold the largest float because no board was tried.
  EXPECT_EQ(grid.GenerateReportString(), "500,3.402823E+38,3.402823E+38,3.402823E+38,False");
  // Skipping must not grow the target table towards level 500; it keeps its single record.
  EXPECT_EQ(writer.SectionData->data.size(), 1u);
}

TEST_F(Generation, PastTheReferenceTableItsLettersAreForbidden) {
  // Filler levels without letters: no master word of theirs stands in the way.
  std::vector<LevelData> target;
  // A thousand records make 1001 the next free position, so the generated level is appended, and
  // its reference is level 1001 - 1000 = 1.
  for (int32_t id = 1; id <= 1000; ++id) target.push_back(Record(id, "", {{"", ""}}));
  // One seed could miss the forbidden letters by luck, so several are tried, each from freshly set
  // tables.
  for (int32_t seed : {1, 2, 3, 4, 5, 6}) {
    SetTables({Record(1, "GRANT", Crossing())}, target);
    Engyn::Random::InitState(seed);
    const BestGeneratedGrid grid = passes->GenerateLevel(1001, nullptr);
    ASSERT_EQ(writer.SectionData->data.size(), 1001u) << seed;
    ASSERT_NE(grid.BoardValue, kMax) << seed;
    const auto& letters = Target(1001).layout->letters;
    // Comparing sorted letters catches only an anagram of GRANT: garnet would give aegnrt and
    // pass. The CanBeGeneratedBy check goes beyond equal letters.
    EXPECT_NE(Sorted(letters), "agnrt") << seed;
    const WordFreq master(Sorted(letters), 0);
    EXPECT_FALSE(WordFreqExtensions::CanBeGeneratedBy(master, WordFreq("grant", 0))) << seed;
  }
}

TEST_F(Generation, AGeneratedLevelFollowsTheReferenceAndKeepsItsCoinWordAndCollectibles) {
  // The reference letters include E so that EAR can be spelled from them as well as GRANT and ANT.
  SetTables({Record(1, "GRANTE", WithCoinWord(), R"([{"bomb":{"pos":[0,1],"tries":3}}])")},
            {Record(1, "GRANT", Crossing())});
  const BestGeneratedGrid grid = passes->GenerateLevel(1, nullptr);
  ASSERT_NE(grid.BoardValue, kMax) << ::testing::PrintToString(log);
  // A word of frequency 5 has difficulty (10 - 5)^3 = 125, so a board of such words averages 125.
  // That equals the target of an odd level, which leaves a BoardValue of 0.
  EXPECT_FLOAT_EQ(grid.TargetDifficulty, 125.f);
  EXPECT_FLOAT_EQ(grid.BoardValue, 0.f);
  EXPECT_FLOAT_EQ(grid.GridMediocrityScore, 1.f);
  const LevelData& level = Target(1);
  // Reloading the stored layout checks what was written to the table, not what the board happened
  // to hold after generation. Board words are upper case, hence the lowering before the dictionary
  // lookup.
  for (const auto& word : BoardWords(*board, level.layout->board))
    EXPECT_TRUE(dictionary.Contains(Lanternfold::Utils::TextCase::ToLower(word))) << word;
  // The master word of the new letters is remembered at the level's position.
  ASSERT_GE(passes->MasterWords.size(), 1u);
  EXPECT_EQ(passes->MasterWords[0], LevelGeneratorHelper::GetOrderedWordValue(dictionary, *level.layout));
  // The bomb came over from the reference level, onto a letter; the coin word carries three coins.
  ASSERT_TRUE(level.collectibles && level.collectibles->IsList());
  const std::string json = Lanternfold::Attributes::JsonAttrSerializer().SerializeString(level.collectibles);
  EXPECT_NE(json.find("\"bomb\""), std::string::npos) << json;
  size_t coins = 0;
  // Each search restarts one character past the previous hit, so every occurrence is counted once
  // and the loop ends at npos.
  for (size_t at = 0; (at = json.find("\"gold\"", at)) != std::string::npos; ++at) ++coins;
  // Both outcomes are accepted because the layout is random: a grid flagged with a separation
  // issue must carry no gold, any other must carry three pieces, one for each cell of the coin
  // word.
  if (grid.IssueWhileSeparatingWord)
    EXPECT_EQ(coins, 0u) << json;
  else
    EXPECT_EQ(coins, 3u) << json;
  // The reference level's own bomb did not move with the copy.
  EXPECT_NE(Lanternfold::Attributes::JsonAttrSerializer()
                .SerializeString(passes->ReferenceSectionData->data[0].collectibles)
                .find("[0,1]"),
            std::string::npos);
}

TEST_F(Generation, ASeededLevelRepeats) {
  // Resets everything one run would hand to the next. Without clearing MasterWords, the letters
  // remembered by the first run would still be there for the second, and the same seed could lead
  // to another choice.
  const auto run = [&](int32_t seed) {
    SetTables({Record(1, "GRANT", Crossing())}, {Record(1, "GRANT", Crossing())});
    passes->MasterWords.clear();
    Engyn::Random::InitState(seed);
    passes->GenerateLevel(1, nullptr);
    return LevelEditor::WriteLevelTable(*writer.SectionData);
  };
  EXPECT_EQ(run(9), run(9));
}

TEST_F(Generation, CandidatesAvoidNearMasterWordsAndRareWords) {
  const auto& en = dictionary.Alphabet();
  // An entry of -1 means no master word at that position. Only index 120 is taken, by garnet's
  // letters: level 20 is 100 away from it and must still avoid them, while level 19 is 101 away
  // and may use them again.
  std::vector<int64_t> masters(200, -1);
  masters[120] = WordFreqExtensions::ComputeLongValue("aegnrt", en);  // garnet's letters
  struct Case {
    int32_t level;
    float minFrequency;
    bool garnetCalled;
    bool anyCalled;
  } cases[] = {{50, 4.9f, false, true},
               {20, 4.9f, false, true},
               {19, 4.9f, true, true},
               // Candidates at the minimum pass; their words must be strictly above it.
               {10, 5.0f, false, false}};
  for (const auto& c : cases) {
    std::vector<std::string> called;
    LevelGeneratorHelper::ForeachMasterCandidates(
        dictionary, 6, masters, {{3, 1}}, c.minFrequency, c.level, {},
        [&](const std::shared_ptr<WordFreq>& candidate, LevelGeneratorHelper::PossibleWords& possible) {
          called.push_back(candidate->Text);
          EXPECT_EQ(possible.size(), 7u);  // lengths 0 to 6
          EXPECT_FALSE(possible[3].empty());
          // Continuing to the end collects every candidate; stopping early would make garnet's
          // presence depend on the order in which candidates are offered.
          return ContinueIteration::True;
        });
    // Exactly one call is expected where garnet is allowed, so offering it twice fails as well.
    EXPECT_EQ(std::count(called.begin(), called.end(), "garnet") == 1, c.garnetCalled) << c.level;
    EXPECT_EQ(!called.empty(), c.anyCalled) << c.level;
  }
  // False ends the loop at the first candidate.
  int32_t calls = 0;
  LevelGeneratorHelper::ForeachMasterCandidates(dictionary, 5, {}, {}, 0.f, 1, {},
                                                [&](const std::shared_ptr<WordFreq>&, auto&) {
                                                  ++calls;
                                                  return ContinueIteration::False;
                                                });
  EXPECT_EQ(calls, 1);
}

TEST(LevelGeneratorHelperWords, BestWordsAreNearestInDifficultyAndTheMasterWordTakesItsLengthsPlace) {
  const auto word = [](const char* text, float f) { return std::make_shared<WordFreq>(text, f); };
  // Difficulty is the cube of 10 minus the frequency: (10 - 7)^3 = 27, and frequency 10 gives 0.
  EXPECT_FLOAT_EQ(LevelGeneratorHelper::ComputeWordDifficulty(7.f), 27.f);
  EXPECT_FLOAT_EQ(LevelGeneratorHelper::ComputeWordDifficulty(10.f), 0.f);
  // An unloaded dictionary is enough, as the words and their frequencies come from the lists built
  // here.
  WordFreqDictionary dictionary;
  auto planet = word("planet", 5), garnet = word("garnet", 5);
  // Frequencies 7.2 and 6.8 are equally far from the wanted 7, so only the cubed difficulty
  // separates them: 2.8^3 = 21.95 is 5.05 away from 27, and 3.2^3 = 32.77 is 5.77 away.
  LevelGeneratorHelper::PossibleWords possible{{3, {word("aaa", 9), word("bbb", 7.2f), word("ccc", 6.8f)}},
                                               {6, {planet, word("gantry", 5)}}};
  // 27 is nearer 21.95 (bbb) than 32.77 (ccc); planet, the chosen six-letter word, makes way.
  auto chosen = LevelGeneratorHelper::SelectBestWords(dictionary, {{6, 5.f}, {3, 7.f}}, garnet, possible);
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_EQ(chosen[0]->Text, "bbb");
  EXPECT_EQ(chosen[1]->Text, "garnet");
  // The lists in possible are changed in place. A displaced word returns to the end of its
  // length's list, and a chosen one leaves it, which takes the three-letter list from three words
  // to two.
  EXPECT_EQ(possible[6].back()->Text, "planet");
  EXPECT_EQ(possible[3].size(), 2u);
  // Already chosen (any case): nothing changes.
  LevelGeneratorHelper::WordList result{word("GARNET", 5)};
  LevelGeneratorHelper::AddMasterWord(garnet, result, possible);
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(result[0]->Text, "GARNET");
}

TEST_F(Generation, StopRules) {
  // Braced rules give the maximum number of boards, the minimum, and the allowed relative
  // difference. Boards here average 125, so for a target of 1000 the difference is 875 / 1000 =
  // 0.875. A maximum of 2 ends the search at the third board, the first one over it. For a target
  // of -100 with 0.5 the limit is 100 * 1.5 = 150, and for -200 without a difference it is 200;
  // 125 is below both, so the minimum decides.
  struct Case {
    const char* name;
    LevelGenerationPasses::StopRules rules;
    float target;
    int32_t tried;
  } cases[] = {
      {"within 10 % at once", LevelGenerationPasses::kUpdateLanguage, 125.f, 1},
      {"fast: 0.875 is below 5", LevelGenerationPasses::kUpdateLanguageFast, 1000.f, 1},
      {"more than the maximum", {2, 1, 0.1f}, 1000.f, 3},
      {"negative: the fast minimum", LevelGenerationPasses::kUpdateLanguageFast, -100.f, 2},
      {"negative: 125 below 150 after 3", {250, 3, 0.5f}, -100.f, 3},
      {"negative without a difference", {250, 3, std::nullopt}, -200.f, 3},
  };
  const std::vector<WordDescription> descriptions{{5, 5.f}, {3, 5.f}};
  for (const auto& c : cases) {
    SetTables({Record(1, "GRANT", Crossing())}, {Record(1, "GRANT", Crossing())});
    passes->Rules = c.rules;
    BestGeneratedGrid grid(1);
    // The allowed difference is passed as an argument as well as being part of Rules, so both must
    // come from the same case.
    EXPECT_TRUE(passes->TryGenerateLevel(descriptions, c.target, 1, grid, c.rules.targetGridDifference, {},
                                         nullptr, {}, true))
        << c.name;
    // The cases share one passes object, so this also requires the count to start again with each
    // call.
    EXPECT_EQ(passes->BoardsTried, c.tried) << c.name;
    EXPECT_FLOAT_EQ(grid.TargetDifficulty, c.target) << c.name;
  }
}

// Each reading moves the wall clock on by 70 seconds.
class SteppingClock final : public Engyn::IClock {
 public:
  // The compound assignment yields the advanced total, so even the first reading is already 70
  // seconds past the epoch.
  int64_t UtcNowTicks() const override { return _ticks += 70 * Engyn::Clock::TicksPerSecond; }
  double MonotonicSeconds() const override { return 0; }

 private:
  // Mutable because the interface makes reading const, while each reading has to advance the time.
  mutable int64_t _ticks = Engyn::Clock::UnixEpochTicks;
};

TEST_F(Generation, TheCandidateLoopEndsAfterTwoMinutes) {
  SetTables({Record(1, "GRANT", Crossing())}, {Record(1, "GRANT", Crossing())});
  // A minimum of 100 boards, a maximum of 250 and no allowed difference keep the other stop rules
  // out of reach, so a single tried board can only be due to the clock. Two readings after the
  // starting one add 140 seconds, past the two minutes.
  passes->Rules = {250, 100, std::nullopt};
  auto previous = Engyn::Clock::Set(std::make_shared<SteppingClock>());
  BestGeneratedGrid grid(1);
  passes->TryGenerateLevel({{5, 5.f}, {3, 5.f}}, 1000.f, 1, grid, std::nullopt, {}, nullptr, {}, false);
  // The clock is shared by the whole process, so the previous one goes back before any check runs.
  Engyn::Clock::Set(previous);
  EXPECT_EQ(passes->BoardsTried, 1);
}

// In a grid of 4 by 4 a five-letter word has no room, so boards fail although the dictionary does
// supply suitable words.
struct SmallGrid : Generation {
  SmallGrid() : Generation(4, 4) {}
};

TEST_F(SmallGrid, BoardFailuresStartTheStagesWithRemovalAndTheStagesEnd) {
  SetTables({Record(1, "GRANT", Crossing())}, {Record(1, "GRANT", Crossing())});
  BestGeneratedGrid grid(1);
  EXPECT_FALSE(passes->TryGenerateLevel({{5, 5.f}, {3, 5.f}, {3, 5.f}, {3, 5.f}}, 125.f, 1, grid, 0.1f, {},
                                        nullptr, {}, true));
  ASSERT_FALSE(log.empty());
  // When words are found but boards fail, the first stage lowers the number of words. Having no
  // candidate at all starts with an addition instead, as
  // NoUsableCandidateStartsTheStagesWithAddition checks.
  EXPECT_EQ(log.front(), "Level 1: pattern stage 1, add 0, remove 1");
  // The stages must stop at the limit even though none succeeds, and the grid then still holds the
  // largest float.
  EXPECT_EQ(CountLogged("pattern stage"), size_t(LevelGenerationPasses::kMaxPatternStages));
  EXPECT_FALSE(Logged("pattern stage 21"));
  EXPECT_EQ(grid.BoardValue, kMax);

  // One description: no stage at all.
  log.clear();
  EXPECT_FALSE(passes->TryGenerateLevel({{5, 5.f}}, 125.f, 1, grid, 0.1f, {}, nullptr, {}, true));
  EXPECT_EQ(CountLogged("pattern stage"), 0u);
}

TEST_F(Generation, ALevelThatCannotBeMadeIsReportedAndThePassGoesOn) {
  // Words the dictionary lacks count with frequency 10: no word is above 0.9 x 10.
  const Board unknown{{"Z", "Z", "Z", "Z", "Z"}, {"", "", "Q", "", ""}, {"", "", "Z", "", ""}};
  SetTables({Record(1, "ZZZZZQ", unknown)}, {Record(1, "GRANT", Crossing())});
  const BestGeneratedGrid grid = passes->GenerateLevel(1, nullptr);
  EXPECT_TRUE(Logged("Fail to generate level 1")) << ::testing::PrintToString(log);
  EXPECT_EQ(grid.BoardValue, kMax);
  // A failed generation must leave the stored level untouched, so the target keeps the board it
  // had.
  EXPECT_EQ(Target(1).layout->board, Crossing());
}

TEST_F(Generation, AWordOutsideTheDictionaryIsLeftOutOfTheTarget) {
  // Level 2 takes the reference board's own average: grant's 125, not (125 + 0) / 2.
  const Board withUnknown{{"G", "R", "A", "N", "T"}, {"", "", "X", "", ""}, {"", "", "T", "", ""}};
  // The record under test has to be level 2, because odd levels take a fixed target instead of the
  // reference board's average. The column spells AXT, which is not in the dictionary; counted at
  // frequency 10 and difficulty 0 it would pull the average down to 62.5.
  SetTables({Record(1, "GRANT", Crossing()), Record(2, "GRANTX", withUnknown)},
            {Record(1, "GRANT", Crossing()), Record(2, "GRANT", Crossing())});
  const BestGeneratedGrid grid = passes->GenerateLevel(2, nullptr);
  EXPECT_FLOAT_EQ(grid.TargetDifficulty, 125.f);
  EXPECT_NE(grid.BoardValue, kMax) << ::testing::PrintToString(log);
}

TEST_F(Generation, NoUsableCandidateStartsTheStagesWithAddition) {
  SetTables({Record(1, "GRANT", Crossing())}, {Record(1, "GRANT", Crossing())});
  // No four-letter word spells ten three-letter words.
  std::vector<WordDescription> descriptions{{4, 5.f}};
  for (int i = 0; i < 10; ++i) descriptions.emplace_back(3, 5.f);
  BestGeneratedGrid grid(1);
  // The return value is ignored on purpose: whether a later stage succeeds does not matter, only
  // that the first one adds a word.
  passes->TryGenerateLevel(descriptions, 125.f, 1, grid, 0.1f, {}, nullptr, {}, true);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "Level 1: pattern stage 1, add 1, remove 0");
}

TEST_F(Generation, MasterWordsKeepTheirPositions) {
  const auto& en = dictionary.Alphabet();
  SetTables(
      {Record(1, "GRANT", Crossing()), Record(2, "GRANT", Crossing()), Record(3, "GRANT", Crossing()),
       Record(4, "GRANT", Crossing())},
      {Record(1, "TAN", {{"T", "A", "N"}}), Record(2, "", {{"", ""}}), Record(3, "EAR", {{"E", "A", "R"}})});
  // Values are computed from letters in sorted order, so TAN is recorded as ant and EAR as aer.
  // Level 2 has no letters and is recorded as -1.
  const int64_t ant = WordFreqExtensions::ComputeLongValue("ant", en);
  EXPECT_EQ(LevelGeneratorHelper::BuildUsedMasterWordsList(writer.SectionData->data, dictionary),
            (std::vector<int64_t>{ant, -1, WordFreqExtensions::ComputeLongValue("aer", en)}));
  // Positions 2 and 3 cleared, the list grown to reach them.
  EXPECT_TRUE(passes->BeginGeneration(2, 10));
  EXPECT_EQ(passes->MasterWords, (std::vector<int64_t>{ant, -1, -1, -1}));
  // Takes a level number counted from 1, so level 6 lands at index 5 and the gap at index 4 is
  // filled with -1.
  passes->SetMasterWord(6, 77);
  EXPECT_EQ(passes->MasterWords, (std::vector<int64_t>{ant, -1, -1, -1, -1, 77}));

  EXPECT_FALSE(passes->BeginGeneration(5, 5));
  EXPECT_EQ(log.back(), "Nothing to generate from 5 to 5");
  EXPECT_EQ(LevelGenerationPasses::BuildMasterWord({"G", "R", "A"}), "GRA");
}

TEST_F(Generation, FingerprintsCompareWordSets) {
  using Data = LevelGenerationPasses::GeneratedLevelData;
  // Order does not matter but repetition does: one cat differs from two. Words are compared as
  // words, not as letters, so tag and gat differ although they are anagrams.
  struct Case {
    std::vector<std::string> a, b;
    bool equal;
  } cases[] = {{{"cat", "act"}, {"act", "cat"}, true},
               {{"cat"}, {"cat", "cat"}, false},
               {{"cat", "tag"}, {"cat", "gat"}, false},
               {{}, {}, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(Data(c.a, dictionary) == Data(c.b, dictionary), c.equal) << ::testing::PrintToString(c.a);
    EXPECT_EQ(Data(c.a, dictionary) != Data(c.b, dictionary), !c.equal);
  }
  LevelGenerationPasses::GeneratedLevelDataCollection collection;
  collection.AddIfNeeded({"cat", "act"}, dictionary);
  // The same words in another order are recognised as already present, so the count stays at 1.
  collection.AddIfNeeded({"act", "cat"}, dictionary);
  EXPECT_EQ(collection.Count(), 1u);
  EXPECT_TRUE(collection.Contains({"act", "cat"}, dictionary));
  EXPECT_FALSE(collection.Contains({"cat"}, dictionary));
}

TEST_F(Generation, TheSingleLevelPassNeverStoresAWordSetTwice) {
  // No table is set yet, so the pass can only log that there is no reference.
  passes->GenerateBoardKeepingRules(1);
  EXPECT_EQ(log.back(), LevelGenerationPasses::kNoReference);

  SetTables({Record(1, "GRANT", Crossing())}, {Record(1, "GRANT", Crossing())});
  // The original board's words go in first, so a run that merely reproduces the starting level
  // also counts as a repeat.
  std::vector<std::vector<std::string>> sets{BoardWords(*board, Target(1).layout->board)};
  for (int run = 0; run < 3; ++run) {
    const auto grid = passes->GenerateBoardKeepingRules(1);
    ASSERT_TRUE(grid);
    // Searching backwards from position 0 can match only at the start of the line, which makes
    // this a prefix test.
    EXPECT_TRUE(log.back().rfind("difficulty : ", 0) == 0) << log.back();
    const auto words = BoardWords(*board, Target(1).layout->board);
    // A failed run leaves BoardValue at the largest float and is not compared, since the table may
    // still hold a word set already gathered.
    if (grid->BoardValue != kMax) {
      EXPECT_EQ(std::count(sets.begin(), sets.end(), words), 0) << run;
      sets.push_back(words);
    }
  }
  EXPECT_GE(sets.size(), 2u);
  // At most four sets are gathered, the original and one for each run, while the stored count is
  // expected to stop at three.
  EXPECT_EQ(passes->GeneratedLevels[1].Count(), std::min<size_t>(sets.size(), 3));
}

TEST_F(Generation, SpecialModes) {
  // The modes are set on the reference records only; the target records are plain, so special
  // handling has to follow the reference.
  SetTables({Record(1, "GRANT", Crossing()), ModeRecord(2, "pyramid"), Record(3, "GRANT", Crossing()),
             ModeRecord(4, "daily"), Record(5, "GRANT", Crossing())},
            {Record(1, "GRANT", Crossing()), Record(2, "GRANT", Crossing()), Record(3, "GRANT", Crossing()),
             Record(4, "GRANT", Crossing())});
  const BestGeneratedGrid pyramid = passes->GenerateLevel(2, nullptr);
  const Board& cells = Target(2).layout->board;
  ASSERT_EQ(cells.size(), 5u) << ::testing::PrintToString(log);
  for (const auto& row : cells) EXPECT_EQ(row.size(), 7u);
  // A pyramid gets no difficulty score, so its report line shows the largest float in all three
  // number columns.
  EXPECT_EQ(pyramid.BoardValue, kMax);

  const BestGeneratedGrid daily = passes->GenerateLevel(4, nullptr);
  EXPECT_EQ(log.back(), "skipping daily level at index 4");
  EXPECT_EQ(Target(4).layout->board, Crossing());

  // The process id keeps test processes that run at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("mg-gen-" + std::to_string(::getpid()));
  BestGeneratedGrid made(3);
  made.TargetDifficulty = 125;
  made.BoardValue = 0.5f;
  made.GridMediocrityScore = 1.25f;
  made.IssueWhileSeparatingWord = true;
  // The grids are handed over as 4, 3, 2 and the expected text runs 2, 3, 4, so the report orders
  // its lines by level.
  const auto path = passes->WriteReport(folder, {daily, made, pyramid});
  ASSERT_TRUE(path);
  EXPECT_EQ(*path, folder / "generation_report.txt");
  // Binary mode prevents line end translation, so the comparison sees the exact bytes written.
  std::ifstream file(*path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(),
            "2,3.402823E+38,3.402823E+38,3.402823E+38,False\n"
            "3,125,0.5,1.25,True\n"
            "4,3.402823E+38,3.402823E+38,3.402823E+38,False\n");
  std::error_code error;
  // With an error_code, a failed removal does not throw and cannot fail the test after its checks
  // have passed.
  fs::remove_all(folder, error);
}

TEST_F(Generation, TheRedoPassRebuildsOnlyInvalidBoards) {
  // The reference table stays empty because this pass works on the target alone. The four records
  // are a valid board, one with AXT as its invalid column, one without a valid word, and one with
  // rows of two cells and one.
  SetTables({},
            {Record(1, "GRANT", Crossing()),
             Record(2, "GRANTX", {{"G", "R", "A", "N", "T"}, {"", "", "X", "", ""}, {"", "", "T", "", ""}}),
             Record(3, "ZZQ", {{"Z", "Z", "Q"}}), Record(4, "GRANT", {{"G", "R"}, {"A"}})});
  // False here means nothing needed doing: no line is logged and the board stays. Failures return
  // false too, and only the log tells them apart.
  EXPECT_FALSE(passes->RedoLevelKeepingLayout(1));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Target(1).layout->board, Crossing());

  EXPECT_TRUE(passes->RedoLevelKeepingLayout(2));
  EXPECT_EQ(log.back(), "Update level 2");
  // The invalid word's place is gone; what is left is valid.
  const auto words = BoardWords(*board, Target(2).layout->board);
  ASSERT_FALSE(words.empty());
  // This relies on BoardWords having just loaded and validated level 2's layout in the shared
  // board.
  EXPECT_TRUE(board->IsValidBoard()) << ::testing::PrintToString(words);

  EXPECT_FALSE(passes->RedoLevelKeepingLayout(3));
  EXPECT_EQ(log.back(), "Fail to generate another board for level 3");
  // When no replacement is found, the invalid board is kept as it was instead of being emptied.
  EXPECT_EQ(Target(3).layout->board, (Board{{"Z", "Z", "Q"}}));

  EXPECT_FALSE(passes->RedoLevelKeepingLayout(4));
  EXPECT_EQ(log.back(), "Level 4 skipped: its rows differ in length");
}

TEST_F(Generation, WordUseComesFromTheTablesBoards) {
  LevelData special = Record(20, "GRANT", Crossing());
  special.custom_data = ParseJson(R"({"mode":"pyramid"})");
  special.hasCustomData = true;
  LevelEditor::SectionData table;
  table.data = {Record(10, "GRANT", Crossing()), special, Record(30, "", Crossing()),
                Record(40, "GRANT", {{"G", "R", "A", "N", "T"}}), Record(45, "EAR", {{"E", "A", "R"}})};
  WordUseHelper::Init(table, *board);
  // The values fit 50 minus the distance, summed over the levels that use the word. For grant at
  // 45, level 10 gives 50 - 35 = 15 and level 40 gives 50 - 5 = 45, together 60. Level 20 with its
  // special mode and level 30 without letters add nothing, though both boards hold the word.
  EXPECT_FLOAT_EQ(WordUseHelper::ComputeWordRepeatLevel("grant", 45), 60.f);
  EXPECT_FLOAT_EQ(WordUseHelper::ComputeWordMediocrity("grant", 45, WordFreq("grant", 4)), 1.25f);
  // ANT counts at level 10 only, since level 40 holds GRANT alone: 50 - 35 = 15.
  EXPECT_FLOAT_EQ(WordUseHelper::ComputeWordRepeatLevel("ant", 45), 15.f);
  // The helper keeps its data statically, so it is initialised again without this table before
  // other tests run.
  WordUseHelper::Init({});
}

}  // namespace
