// The board's game logic without a screen: this program links game_model alone (no UI engine, no
// SDL). It plays levels through the word rules and the board model, applying each result the way
// the board screen does, without its animations.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/io/FileUtils.hpp"
#include "game/board/BaseBoardInitializationManager.hpp"
#include "game/board/BoardModel.hpp"
#include "game/board/OnBaseBoardInitializedManager.hpp"
#include "game/board/TileState.hpp"
#include "game/board/WordRules.hpp"
#include "game/level-editor/WordFreqExtensions.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/LevelModelShared.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/modes/campaign/ClassicGameModeManager.hpp"
#include "game/modes/daily/DailyPuzzleGameModeManager.hpp"
#include "game/modes/giant/GiantGameModeManager.hpp"
#include "game/modes/growing/GrowingLayoutManager.hpp"

namespace {

using Result = WordValidationResult;

// Builds a level from rows of letters, where a dot becomes an empty string and so a cell without a
// tile. For {"ab", "c."} the board text is [["a","b"],["c",""]]. The level's letters are a fixed
// "a" whatever the board holds; the words come from the board.
std::shared_ptr<LevelModel> LevelOf(const std::vector<std::string>& rows) {
  std::string json = R"({"data":{"letters":["a"],"board":[)";
  for (size_t r = 0; r < rows.size(); ++r) {
    json += r ? ",[" : "[";
    for (size_t c = 0; c < rows[r].size(); ++c)
      json += std::string(c ? "," : "") + "\"" + (rows[r][c] == '.' ? "" : std::string(1, rows[r][c])) + "\"";
    json += "]";
  }
  auto data = Lanternfold::Attributes::JsonAttrParser().ParseString(json + "]}}")->AsDic();
  return std::make_shared<LevelModel>(*data, 0, 1, nullptr, std::nullopt);
}

// The sets hold numbers, not text: each word is turned into its value under the "en" alphabet. The
// WordLists built below name the same alphabet, as a word judged under another one could give a
// value that is not in the set.
std::shared_ptr<const WordInSetChecker::WordSet> SetOf(const std::vector<std::string>& words) {
  const AlphabetConstraints latin = AlphabetConstraints::Lang().at("en");
  auto values = std::make_shared<WordInSetChecker::WordSet>();
  for (const auto& w : words) values->insert(WordFreqExtensions::ComputeLongValue(w, latin));
  return values;
}

// A board played through its rules and model, with the saved level in progress.
struct DataBoard {
  // Declared before saved, which is built from it: members are initialised in the order they are
  // declared.
  std::shared_ptr<LevelModel> level;
  BoardModel model;
  WordRules rules;
  SavedLevelModel saved;
  std::vector<std::string> validated;  // "<word> <result>", as the board screen's event gives them

  DataBoard(const std::vector<std::string>& rows, const WordRuleSet& ruleSet, const WordLists& lists)
      : level(LevelOf(rows)), saved(*level) {
    model.SetBoard(BoardModel::BuildPlainBoard(*level), level);
    model.SetGameModeManager(std::make_shared<ClassicGameModeManager>(model));
    rules.Reset(model, ruleSet, &lists);
  }

  // Judges the word, then applies the result: a new level word is recorded, its tiles shown and
  // the words its new letters complete judged in turn; a new bonus word is recorded.
  void Play(const std::string& word, bool userWritten = true) {
    // Judged before anything is recorded: once AddWordFound has run, the same word comes back as
    // InBoardAlready and nothing would be revealed.
    const Result result = rules.Judge(word, userWritten);
    std::vector<std::string> completed;
    if (result == Result::InBoard) {
      const WordData* data = level->GetWord(word);
      model.AddWordFound(word);
      saved.WordsFound.push_back(word);
      completed = model.CompletedWordsThrough(model.RevealWordTiles(*data));
    } else if (result == Result::InBonus) {
      model.AddBonusWord(word);
    }
    // Logged before the recursion, so the traced word comes first and the words it completes
    // follow. Tracing "the" on the golden board shows e at row 2, column 3; with the t from "cat"
    // and the hinted o, that completes "toe", so the log reads the, then toe.
    validated.push_back(word + " " + ToString(result));
    saved.UpdateBoardState(model.Board());
    // The list was made before the recursion, so a nested call may have found one of its words
    // already; the check keeps it from being judged twice. The recursion ends because a level word
    // is recorded before its crossings are played, and any other result completes nothing.
    for (const auto& next : completed)
      if (!model.IsWordAlreadyFound(next)) Play(next, userWritten);
  }

  // Written in the form of the stored run's line, as the golden test compares the whole text; with
  // no word found it is just "saved words:".
  std::string SavedWords() const {
    std::string line = "saved words:";
    for (const auto& w : saved.WordsFound) line += " " + w;
    return line;
  }
  // One mark for each cell, with a space before each row: a dot for no tile, h for hidden, s for
  // shown.
  std::string SavedTiles() const {
    std::string line = "saved tiles:";
    for (const auto& row : saved.BoardState) {
      line += " ";
      for (const auto& info : row) line += !info ? '.' : info->Hidden ? 'h' : 's';
    }
    return line;
  }
};

// The stored golden run's lines of one kind, per traced word (the screen's run of the same level).
struct GoldenStep {
  // One traced word can validate several, so this is a list, while the two saved lines hold the
  // state after the last of them.
  std::vector<std::string> Validated;
  std::string SavedWords;
  std::string SavedTiles;
};

std::vector<GoldenStep> ReadGoldenSteps() {
  std::ifstream in(MG_TEST_DATA_DIR "/golden-reveal.log");
  std::vector<GoldenStep> steps;
  std::string line;
  while (std::getline(in, line)) {
    // Drops a leading mark in brackets: "[5] trace cat" becomes "trace cat". An empty line has no
    // "] ", so line[0] is not reached for it.
    const auto text =
        line.find("] ") != std::string::npos && line[0] == '[' ? line.substr(line.find("] ") + 2) : line;
    // Each trace line opens a step, and the lines after it belong to that step. Lines before the
    // first trace are passed over, as there is no step to hold them.
    if (text.rfind("trace ", 0) == 0) {
      steps.emplace_back();
    } else if (text.rfind("validated ", 0) == 0 && !steps.empty()) {
      // "validated " is 10 characters long. The first two words after it are kept and the rest of
      // the line is dropped.
      std::istringstream words(text.substr(10));
      std::string word, result;
      words >> word >> result;
      steps.back().Validated.push_back(word + " " + result);
    } else if (text.rfind("saved words:", 0) == 0 && !steps.empty()) {
      steps.back().SavedWords = text;
    } else if (text.rfind("saved tiles:", 0) == 0 && !steps.empty()) {
      steps.back().SavedTiles = text;
    }
  }
  return steps;
}

TEST(BoardWithoutScreen, TheGoldenLevelPlaysThroughTheRulesAndTheModel) {
  // "cat", "the" and "sun" along rows 0, 2 and 4, "toe" down column 3; its o shown by a hint
  // before play. Bonus word "act".
  DataBoard board({".cat.", "...o.", ".the.", ".....", ".sun."}, WordRuleSet::Campaign(),
                  {SetOf({"act"}), SetOf({}), AlphabetConstraints::Lang().at("en")});
  board.model.GetTileFromPosition({1, 3})->ShowLetter();
  board.saved.UpdateBoardState(board.model.Board());

  // The list covers a word that nobody claims, a level word, the same word again, a bonus word,
  // one that is too short, and two more level words. "toe" is not traced: "the" completes it.
  const std::vector<std::string> traced{"tac", "cat", "cat", "act", "at", "the", "sun"};
  const std::vector<GoldenStep> golden = ReadGoldenSteps();
  ASSERT_EQ(golden.size(), traced.size()) << "the stored run traces these words";
  for (size_t i = 0; i < traced.size(); ++i) {
    board.validated.clear();
    board.Play(traced[i]);
    EXPECT_EQ(board.validated, golden[i].Validated) << traced[i];
    EXPECT_EQ(board.SavedWords(), golden[i].SavedWords) << traced[i];
    EXPECT_EQ(board.SavedTiles(), golden[i].SavedTiles) << traced[i];
    EXPECT_EQ(board.model.WordsFound(), board.saved.WordsFound) << traced[i];
  }
  EXPECT_EQ(board.model.BonusWordsList(), (std::vector<std::string>{"act"}));
  // Reaches 0 although toe was not traced, since Play records the words that a reveal completes.
  EXPECT_EQ(board.model.GetRemainingWordsToFind(), 0);
  for (const auto& tile : board.model.TileList()) {
    EXPECT_TRUE(tile->IsLetterRevealed()) << tile->Letter();
    EXPECT_TRUE(tile->IsShownAsFoundWord()) << tile->Letter();
  }
}

TEST(BoardWithoutScreen, ANewWordShowsItsTilesAndCompletesItsCrossings) {
  DataBoard board({"cat", "a..", "r.."}, WordRuleSet::Campaign(), {});
  board.Play("cat");
  const auto& grid = board.model.Board();
  EXPECT_TRUE(grid[0][0]->IsShownAsFoundWord());
  EXPECT_FALSE(grid[1][0]->IsLetterRevealed()) << "only the word's own tiles";
  EXPECT_EQ(board.SavedTiles(), "saved tiles: sss h.. h..");
  board.model.GetTileFromPosition({1, 0})->ShowLetter();  // a hint
  // Finding cat showed the c and the hint showed the a, so r is the one letter left for this word
  // to show. It is played as not written by the user and is still accepted.
  board.Play("car", false);
  EXPECT_EQ(board.validated, (std::vector<std::string>{"cat InBoard", "car InBoard"}));
  EXPECT_EQ(board.model.CompletedWordsThrough(board.model.TileList()), std::vector<std::string>{})
      << "nothing left to complete";
}

// Each result kind of the chain under each mode's rule set. "cat" and "car" are the level's
// words, "act" a bonus word, "tac" an offensive one, "arc" both.
TEST(WordRulesTable, EachResultKindUnderEachModesRuleSet) {
  struct Mode {
    const char* name;
    WordRuleSet rules;
  };
  const std::vector<Mode> modes{{"campaign", WordRuleSet::Campaign()},
                                {"daily", WordRuleSet::Daily()},
                                {"duel", WordRuleSet::DuelLeast()},
                                {"trivia", WordRuleSet::Trivia()}};
  struct Case {
    const char* what;
    std::string word;
    std::function<void(DataBoard&)> before;
    // The expected results, in the order of the modes list; the loop picks one by its index.
    Result campaign, daily, duel, trivia;
  };
  const auto none = [](DataBoard&) {};
  const std::vector<Case> cases{
      {"two letters", "at", none, Result::TooShort, Result::TooShort, Result::TooShort, Result::TooShort},
      {"empty", "", none, Result::TooShort, Result::TooShort, Result::TooShort, Result::TooShort},
      // Counted in letters, not bytes: two letters of two bytes each.
      {"two accented letters", "\xC3\xA9\xC3\xA9", none, Result::TooShort, Result::TooShort, Result::TooShort,
       Result::TooShort},
      {"three accented letters", "\xC3\xA9\xC3\xA9\xC3\xA9", none, Result::Invalid, Result::Invalid,
       Result::Invalid, Result::Invalid},
      {"a level word", "cat", none, Result::InBoard, Result::InBoard, Result::InBoard, Result::InBoard},
      {"found twice", "cat", [](DataBoard& b) { b.Play("cat"); }, Result::InBoardAlready,
       Result::InBoardAlready, Result::InBoardAlready, Result::InBoardAlready},
      {"a bonus word", "act", none, Result::InBonus, Result::BonusCanNotBeCollected, Result::Invalid,
       Result::Invalid},
      {"a bonus word twice", "act", [](DataBoard& b) { b.Play("act"); }, Result::InBonusAlready,
       Result::BonusCanNotBeCollected, Result::Invalid, Result::Invalid},
      {"an offensive word", "tac", none, Result::Offensive, Result::Invalid, Result::Offensive,
       Result::Offensive},
      {"bonus and offensive: bonus first", "arc", none, Result::InBonus, Result::BonusCanNotBeCollected,
       Result::Offensive, Result::Offensive},
      {"outside the tutorial's list", "cat",
       [](DataBoard& b) { b.model.SetBoardWordsOverride(std::vector<std::string>{"car"}); }, Result::Invalid,
       Result::Invalid, Result::Invalid, Result::Invalid},
      {"blocked by a rule at its place", "car",
       [](DataBoard& b) {
         // A rule of the test's own. It refuses car and answers NO_RESULT for other words, which
         // passes them to the next rule. Its place comes ahead of the level word rule, or car
         // would come back as InBoard.
         struct Blocked : IWordChecker {
           Blocked() : IWordChecker(WordCheckerOrder::BLOCKED_TILE) {}
           Result ValidateWord(const std::string& w, bool) const override {
             return w == "car" ? Result::BlockedWord : Result::NO_RESULT;
           }
         };
         b.rules.Register(std::make_shared<Blocked>());
       },
       Result::BlockedWord, Result::BlockedWord, Result::BlockedWord, Result::BlockedWord},
      {"nobody's word", "zzz", none, Result::Invalid, Result::Invalid, Result::Invalid, Result::Invalid},
  };
  // arc stands in both sets so that the order of the two rules shows: InBonus under the campaign,
  // Offensive where bonus words are off.
  const WordLists lists{SetOf({"act", "arc"}), SetOf({"tac", "arc"}), AlphabetConstraints::Lang().at("en")};
  for (const auto& k : cases)
    for (size_t m = 0; m < modes.size(); ++m) {
      // A new board for each pair of case and mode, so words played by the before step do not
      // reach the next pair.
      DataBoard board({"cat", "a..", "r.."}, modes[m].rules, lists);
      k.before(board);
      // Copied after the before step has run, so its own words are not taken for a change made by
      // Judge.
      const std::vector<std::string> wordsBefore = board.model.WordsFound();
      const std::vector<std::string> bonusBefore = board.model.BonusWordsList();
      const Result expected = std::vector<Result>{k.campaign, k.daily, k.duel, k.trivia}[m];
      EXPECT_EQ(board.rules.Judge(k.word, true), expected) << k.what << " (" << modes[m].name << ")";
      EXPECT_EQ(board.model.WordsFound(), wordsBefore) << "judging changes nothing: " << k.what;
      EXPECT_EQ(board.model.BonusWordsList(), bonusBefore) << "judging changes nothing: " << k.what;
    }
}

TEST(WordRulesTable, TheChainsOrderAndWhatTheRuleSetTurnsOn) {
  BoardModel model;
  WordRules rules;
  const WordLists lists{SetOf({"act"}), SetOf({"tac"}), AlphabetConstraints::Lang().at("en")};
  // Reads the order numbers of the current chain. Each Reset below reuses the same rules object,
  // and the exact lists show that it replaces the chain and does not add to it.
  auto orders = [&] {
    std::vector<int32_t> out;
    for (const auto& c : rules.Checkers()) out.push_back(c->Order());
    return out;
  };
  rules.Reset(model, WordRuleSet::Campaign(), &lists);
  EXPECT_EQ(orders(), (std::vector<int32_t>{0, 3, 5, 6, 7}));
  rules.Reset(model, WordRuleSet::Daily(), &lists);
  // Gone is 7, the offensive rule; the duel below keeps 7 and drops 6, the bonus rule. The numbers
  // also place bonus before offensive.
  EXPECT_EQ(orders(), (std::vector<int32_t>{0, 3, 5, 6}));
  rules.Reset(model, WordRuleSet::DuelLeast(), &lists);
  EXPECT_EQ(orders(), (std::vector<int32_t>{0, 3, 5, 7}));
  rules.Reset(model, WordRuleSet::Campaign(), nullptr);
  EXPECT_EQ(orders(), (std::vector<int32_t>{0, 3, 5})) << "no word lists: no set rules";
  EXPECT_EQ(rules.Judge("cat", true), Result::Invalid) << "no level: nobody claims it";
}

TEST(WordRulesTable, ModesGiveTheirRuleSet) {
  BoardModel model;
  EXPECT_EQ(ClassicGameModeManager(model).WordRules(), WordRuleSet::Campaign());
  DailyPuzzleGameModeManager daily(model);
  EXPECT_EQ(daily.WordRules(), WordRuleSet::Daily());
  EXPECT_TRUE(daily.AcceptBonusWords());
  EXPECT_FALSE(daily.CollectBonusWords());
  EXPECT_TRUE(daily.HandleOffensiveWords()) << "kept, though only the campaign family's boards apply it";
  EXPECT_EQ(&daily.View().BaseBoardController(), &model) << "its own plain view of the board";
}

// The giant rules stand on the model alone: played headless they answer the level's least rows
// and columns, their word rules, and their start stage, which the mode's stop takes back.
TEST(WordRulesTable, GiantRulesPlayHeadless) {
  auto data = Lanternfold::Attributes::JsonAttrParser()
                  .ParseString(Lanternfold::IO::FileUtils::ReadAllText(std::string(MG_TEST_DATA_DIR) +
                                                                       "/giant-level.json"))
                  ->AsDic();
  auto level = std::make_shared<LevelModel>(*data, 0, 1, nullptr, LevelType::GIANT);
  BoardModel model;
  model.SetBoard(BoardModel::BuildPlainBoard(*level), level);
  // Guards the checks below: if the level had 8 rows of its own, an answer of 8 would not show
  // that it came from the giant data.
  ASSERT_NE(level->Rows(), 8);
  GiantGameModeManager giant(model, nullptr);
  ASSERT_TRUE(giant.Mode());
  EXPECT_EQ(giant.RowsToDisplayCount(model), 8);
  EXPECT_EQ(giant.ColumnsToDisplayCount(model), 8);
  EXPECT_EQ(giant.WordRules(), (WordRuleSet{true, true, false}));
  EXPECT_FALSE(giant.AllowsDictionary());
  EXPECT_EQ(giant.View().VerticalTileSeparation(), 1) << "a plain view without the board screen";

  // A reference to the live list, so the same name shows the stage that the constructor added and,
  // after Stop, that it is gone.
  const auto& stages = model.BaseBoardInitializationManager().InitializedManagers();
  ASSERT_EQ(stages.size(), 1u);
  EXPECT_EQ(stages[0]->Order(), static_cast<int32_t>(OnBaseBoardInitializedManagerOrder::GIANT));
  int raised = 0;
  auto subscription = giant.OnInitialized().Subscribe([&] { ++raised; });
  model.BaseBoardInitializationManager().Initialize({});
  EXPECT_EQ(raised, 1);
  giant.Stop();
  EXPECT_TRUE(stages.empty());
}

// A level without giant data shows its own rows and columns.
TEST(WordRulesTable, GiantRulesWithoutGiantDataShowTheLevel) {
  BoardModel model;
  auto level = LevelOf({"ab", "c."});
  model.SetBoard(BoardModel::BuildPlainBoard(*level), level);
  GiantGameModeManager giant(model, nullptr);
  // The manager can still be built without its data; Mode is then false and the counts fall back
  // on the level, here 2 by 2.
  EXPECT_FALSE(giant.Mode());
  EXPECT_EQ(giant.RowsToDisplayCount(model), level->Rows());
  EXPECT_EQ(giant.ColumnsToDisplayCount(model), level->Columns());
}

// The growing rules keep their steps on the model alone: a step's last word found shows the next
// step, whose board waits for the last generation lock.
TEST(WordRulesTable, GrowingRulesPlayTheirStepsHeadless) {
  auto data = Lanternfold::Attributes::JsonAttrParser()
                  .ParseString(Lanternfold::IO::FileUtils::ReadAllText(std::string(MG_TEST_DATA_DIR) +
                                                                       "/growing-level.json"))
                  ->AsDic();
  auto level = std::make_shared<LevelModel>(*data, 0, 1, nullptr, std::nullopt);
  BoardModel model;
  model.SetBoard(BoardModel::BuildPlainBoard(*level), level);
  const auto& stages = model.BaseBoardInitializationManager();
  // Counted before the manager exists, as its constructor adds a stage of its own and Stop must
  // bring the list back to this size.
  const size_t boardStages = stages.StartInitManagers().size();
  GrowingLayoutManager growing(model, nullptr);
  ASSERT_TRUE(growing.Mode());
  EXPECT_EQ(stages.StartInitManagers().size(), boardStages + 1);
  EXPECT_EQ(stages.InitializedManagers().size(), 1u);
  EXPECT_EQ(growing.RowsToDisplayCount(model), 5);
  EXPECT_EQ(growing.WordRules(), (WordRuleSet{true, true, false}));
  EXPECT_EQ(growing.GetWordListForStep(1), (std::vector<std::string>{"sac", "cat"}));

  model.BaseBoardInitializationManager().Initialize({});
  EXPECT_EQ(growing.CurrentStep(), 0);
  // sat belongs to neither step 0 nor step 1, so the answer for it stays true after the move
  // below; acts is in the current step 0 and gives false.
  EXPECT_TRUE(growing.CanBePlayedAtOtherStep("sat"));
  EXPECT_FALSE(growing.CanBePlayedAtOtherStep("acts"));

  int newSteps = 0, generated = 0;
  auto stepped = growing.OnNewStep().Subscribe([&] { ++newSteps; });
  auto made = growing.OnBoardGenerated().Subscribe([&] { ++generated; });
  // The value does not matter: the address is the lock's key, so the same variable must be passed
  // to remove it.
  const int lock = 0;
  growing.AddBoardGenerationLock(&lock);
  // Step 0 holds act and acts, so the first finished reveal leaves the step open and the second
  // moves it to step 1.
  growing.OnWordRevealAnimationFinished(*level->GetWord("act"));
  EXPECT_EQ(newSteps, 0) << "a word of the step is left";
  growing.OnWordRevealAnimationFinished(*level->GetWord("acts"));
  EXPECT_EQ(growing.CurrentStep(), 1);
  EXPECT_EQ(newSteps, 1);
  // The step has moved on but its board is still owed. Removing the last lock generates it at
  // once, inside the call, with no further event needed.
  EXPECT_TRUE(growing.MustGenerateBoard()) << "held by the lock";
  EXPECT_EQ(generated, 0);
  growing.RemoveBoardGenerationLock(&lock);
  EXPECT_FALSE(growing.MustGenerateBoard());
  EXPECT_EQ(generated, 1);
  EXPECT_FALSE(growing.CanBePlayedAtOtherStep("sac"));
  EXPECT_TRUE(growing.CanBePlayedAtOtherStep("sat"));

  growing.Stop();
  EXPECT_EQ(stages.StartInitManagers().size(), boardStages);
  EXPECT_TRUE(stages.InitializedManagers().empty());
}

}  // namespace
