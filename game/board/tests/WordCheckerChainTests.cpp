/*
 * Runs words through the chain of checkers behind the board and compares the results, the rewards
 * and records they leave, and the counts kept for tracking. The shared fixture builds a small
 * board with a game mode, a validation manager and a tracker, registers the word-set checkers and
 * records callbacks and events in vectors. A check sends one word to the manager, where the
 * checkers are asked in their order and the first to claim it settles the result. The mode decides
 * which rules hold, and found words are stored in the board's model, so earlier words change what
 * later ones get.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/io/FileUtils.hpp"
#include "framework/utils/ImmediateCoroutineRunner.hpp"
#include "game/board/BaseBoardInitializationManager.hpp"
#include "game/board/WordRules.hpp"
#include "game/board/WordValidatorTracker.hpp"
#include "game/board/tests/BoardFixtures.hpp"
#include "game/board/ui/NormalBoardController.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "game/level-editor/WordFreqExtensions.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/model/WordValuesAsset.hpp"
#include "game/modes/campaign/ClassicGameModeManager.hpp"
#include "game/modes/daily/DailyPuzzleGameModeManager.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace {

using namespace BoardFixtures;
using Result = WordValidationResult;

// Accepts bonus words without collecting them, and leaves offensive words alone.
class AcceptOnlyMode : public ClassicGameModeManager {
 public:
  using ClassicGameModeManager::ClassicGameModeManager;
  // The fixture hands this rule to the bonus checker, and a bonus word then ends as
  // BonusCanNotBeCollected: no reward, nothing stored.
  bool CollectBonusWords() const override { return false; }
};

struct Started {
  std::string Word;
  // Not whether the word is on the board: it is false the first time cat is found and true when
  // cat comes again.
  bool InBoard;
  bool UserWritten;
};

// "cat" along row 0, "car" down column 0, "re" along row 2; bonus "act", "arc"; offensive "tac"
// and "arc" (both lists).
template <class Board>
struct Chain {
  Engyn::HeadlessHost host;
  std::shared_ptr<Board> board = std::make_shared<Board>();
  std::vector<Started> started;
  std::vector<std::string> bonusFound;
  std::vector<std::tuple<Result, bool, std::string>> validated;
  std::shared_ptr<WordValidationManager> manager;
  std::unique_ptr<WordValidatorTracker> tracker;
  // Declared last so that it goes first: members are destroyed in reverse order, and the callback
  // writes into a vector above.
  Engyn::Subscription subscription;

  enum class Mode { Classic, AcceptOnly, Daily };
  using WordSet = std::shared_ptr<const WordInSetChecker::WordSet>;
  // Without sets of its own the chain's bonus and offensive words are the ones above.
  explicit Chain(Mode mode = Mode::Classic, WordSet bonus = nullptr, WordSet offensive = nullptr) {
    board->Model().SetLevel(LevelFromBoard(R"([["c","a","t"],["a","",""],["r","e",""]])"));
    if (mode == Mode::Classic)
      board->Model().SetGameModeManager(std::make_shared<ClassicGameModeManager>(board->Model()));
    else if (mode == Mode::AcceptOnly)
      board->Model().SetGameModeManager(std::make_shared<AcceptOnlyMode>(board->Model()));
    else
      board->Model().SetGameModeManager(std::make_shared<DailyPuzzleGameModeManager>(board->Model()));
    // The immediate runner runs routines on the spot, so their effects can be read once the call
    // returns. The callbacks hold this, so a Chain has to stay where it was built.
    manager = std::make_shared<WordValidationManager>(
        *board, std::make_shared<Lanternfold::Utils::ImmediateCoroutineRunner>(),
        [this](const WordData& word, bool inBoard, bool userWritten) {
          return Found(word, inBoard, userWritten);
        },
        [this](const std::string& word) { bonusFound.push_back(word); });
    tracker = std::make_unique<WordValidatorTracker>(*manager);
    subscription = manager->OnWordValidated().Subscribe(
        [this](Result r, bool user, const std::string& w) { validated.emplace_back(r, user, w); });
    manager->OnInitialized();
    // Without a level manager the set checkers are registered here, with sets of their own.
    AlphabetConstraints latin = AlphabetConstraints::Lang().at("en");
    // Words are stored as numbers worked out with the alphabet, so the sets and the checkers have
    // to use the same one or lookups would miss.
    auto set = [&](std::vector<std::string> words) {
      auto values = std::make_shared<WordInSetChecker::WordSet>();
      for (const auto& w : words) values->insert(WordFreqExtensions::ComputeLongValue(w, latin));
      return values;
    };
    // Offensive goes in before bonus, but the manager lists its checkers by Order(), where bonus
    // comes first. Either one is left out where the mode's rules do not ask for it.
    if (manager->AreOffensiveWordsActive())
      manager->RegisterWordChecker(
          std::make_shared<OffensiveWordChecker>(offensive ? offensive : set({"tac", "arc"}), latin));
    if (manager->AreBonusWordsActive())
      manager->RegisterWordChecker(std::make_shared<BonusWordChecker>(
          board->Model(), manager->Rules().CollectBonusWords, bonus ? bonus : set({"act", "arc"}), latin));
  }

  // The word is taken by value because this is a coroutine: its parameters are copied into the
  // frame, while a reference could outlive the word it points to.
  Engyn::Routine Found(WordData word, bool inBoard, bool userWritten) {
    started.push_back({word.Word, inBoard, userWritten});
    // This bookkeeping turns a second cat into InBoardAlready; the flag keeps the repeat from
    // being added again.
    if (!inBoard) board->Model().AddWordFound(word.Word);
    co_return;
  }

  // Reads the newest event, so it relies on Validate raising one before it returns, even for words
  // nobody claims.
  Result Check(const std::string& word, bool userWritten = true) {
    manager->Validate(word, userWritten);
    return std::get<0>(validated.back());
  }
};

TEST(WordCheckerChain, ResultsOnACampaignFamilyBoard) {
  Chain<TestBoardOf<NormalBoardController>> c;
  std::vector<int32_t> orders;
  for (const auto& checker : c.manager->WordCheckers()) orders.push_back(checker->Order());
  EXPECT_EQ(orders, (std::vector<int32_t>{0, 3, 5, 6, 7})) << "bonus registered last, still before offensive";

  struct Case {
    std::string word;
    Result expected;
  };
  // The cases share one board, so their order matters: the second cat and the second act get their
  // already results because the first ones were stored.
  const std::vector<Case> cases{
      {"re", Result::TooShort},  // a board word, but two letters
      {"cat", Result::InBoard},  //
      {"cat", Result::InBoardAlready},
      {"act", Result::InBonus},  //
      {"act", Result::InBonusAlready},
      {"arc", Result::InBonus},    // bonus and offensive: the bonus checker comes first
      {"tac", Result::Offensive},  //
      {"zzz", Result::Invalid},    // nobody claims it
      {"", Result::TooShort},
  };
  for (const auto& k : cases) EXPECT_EQ(c.Check(k.word), k.expected) << k.word;
  EXPECT_EQ(c.bonusFound, (std::vector<std::string>{"act", "arc"}));
  EXPECT_EQ(c.board->Model().BonusWordsList(), (std::vector<std::string>{"act", "arc"}));
  // Both starts are for cat: bonus words are reported through their own callback and start no
  // routine here.
  ASSERT_EQ(c.started.size(), 2u) << "the repeat starts its routine too";
  EXPECT_FALSE(c.started[0].InBoard);
  EXPECT_TRUE(c.started[1].InBoard) << "with the already-found flag";
  EXPECT_EQ(c.board->Model().WordsFound(), (std::vector<std::string>{"cat"}));
  EXPECT_EQ(c.validated.size(), cases.size()) << "one event per word, repeats included";
}

// The shipped word lists (content/Bundles): explicit sexual slang and slurs are refused, traced
// twice as once, with no reward and no "already found"; a word accepted silently and a plain word
// pay once, then are already found. On the daily board, which checks no offensive words, a refused
// word is no word at all.
TEST(WordCheckerChain, TheShippedListsRefuseSlangAndSlursAndPayPlainWords) {
  using Normal = Chain<TestBoardOf<NormalBoardController>>;
  // Reads the list from the source tree, so the test needs the content folder at the path it was
  // built with.
  auto shipped = [](const std::string& name) -> Normal::WordSet {
    const auto bytes = Lanternfold::IO::FileUtils::ReadAllBytes(
        std::string(MG_SOURCE_DIR) + "/content/Bundles/" + name + "_en_bytes/" + name + "_en.bytes");
    return std::make_shared<WordInSetChecker::WordSet>(WordValuesAsset::ReadSet(bytes));
  };
  const auto bonus = shipped("wordvalues");
  const auto offensive = shipped("offensive");
  struct Case {
    std::string word;
    Result first, second;
  };
  // As bonus is asked before offensive, a word in both lists would pay. An Offensive result here
  // thus shows two things: the word is in the offensive list and is missing from the bonus list.
  // Whoever edits one list has to keep the other in step.
  const std::vector<Case> cases{
      {"bareback", Result::Offensive, Result::Offensive},
      {"dogging", Result::Offensive, Result::Offensive},
      {"pegging", Result::Offensive, Result::Offensive},
      {"humping", Result::Offensive, Result::Offensive},
      {"screwing", Result::Offensive, Result::Offensive},
      {"topless", Result::Offensive, Result::Offensive},
      {"labia", Result::Offensive, Result::Offensive},
      {"voyeur", Result::Offensive, Result::Offensive},
      {"grope", Result::Offensive, Result::Offensive},
      {"erotic", Result::Offensive, Result::Offensive},
      {"spastic", Result::Offensive, Result::Offensive},
      {"cretin", Result::Offensive, Result::Offensive},
      {"garden", Result::InBonus, Result::InBonusAlready},
      {"toilet", Result::InBonus, Result::InBonusAlready},
      {"escort", Result::InBonus, Result::InBonusAlready},
      {"knob", Result::InBonus, Result::InBonusAlready},
  };
  {
    Normal campaign(Normal::Mode::Classic, bonus, offensive);
    std::vector<std::string> paid;
    for (const auto& k : cases) {
      EXPECT_EQ(campaign.Check(k.word), k.first) << k.word;
      EXPECT_EQ(campaign.Check(k.word), k.second) << k.word << " again";
      if (k.first == Result::InBonus) paid.push_back(k.word);
    }
    EXPECT_EQ(campaign.bonusFound, paid) << "only the words that pay reach the bonus reward";
    EXPECT_EQ(campaign.board->Model().BonusWordsList(), paid);
  }
  // With no offensive checker, a refused word ends as Invalid because the bonus list lacks it; if
  // it were there, the result would be BonusCanNotBeCollected.
  Normal daily(Normal::Mode::Daily, bonus, offensive);
  for (const auto& k : cases)
    EXPECT_EQ(daily.Check(k.word),
              k.first == Result::Offensive ? Result::Invalid : Result::BonusCanNotBeCollected)
        << k.word << " on the daily board";
  EXPECT_TRUE(daily.bonusFound.empty());
}

TEST(WordCheckerChain, OverrideListAndModesThatDoNotCollect) {
  {
    Chain<TestBoardOf<NormalBoardController>> c;
    // The override takes the place of the board's own words: cat still stands in the grid but no
    // longer counts, and falls through to Invalid.
    c.board->Model().SetBoardWordsOverride(std::vector<std::string>{"car"});
    EXPECT_EQ(c.Check("cat"), Result::Invalid);
    EXPECT_TRUE(c.started.empty()) << "the in-board checker is never reached";
    EXPECT_EQ(c.Check("car"), Result::InBoard);
    EXPECT_EQ(c.Check("ca"), Result::TooShort) << "the length check comes first";
  }
  {
    Chain<TestBoardOf<NormalBoardController>> accept(
        Chain<TestBoardOf<NormalBoardController>>::Mode::AcceptOnly);
    EXPECT_EQ(accept.Check("act"), Result::BonusCanNotBeCollected);
    EXPECT_EQ(accept.Check("act"), Result::BonusCanNotBeCollected) << "every time";
    EXPECT_TRUE(accept.board->Model().BonusWordsList().empty());
    EXPECT_TRUE(accept.bonusFound.empty());
  }
  {
    // A bonus word stored from an earlier play of the level.
    Chain<TestBoardOf<NormalBoardController>> replay;
    // The word goes straight into the model, so the checker meets it as already found and pays
    // nothing.
    replay.board->Model().AddBonusWord("act");
    EXPECT_EQ(replay.Check("act"), Result::InBonusAlready);
    EXPECT_TRUE(replay.bonusFound.empty());
  }
}

// Which rules apply is the mode's data: the daily mode leaves offensive words alone.
TEST(WordCheckerChain, OffensiveWordsOnlyWhereTheModeRefusesThem) {
  // No offensive checker is registered in this mode, so tac, which is in the offensive set alone,
  // is claimed by nobody, while arc is seen as a bonus word.
  Chain<TestBoard> other(Chain<TestBoard>::Mode::Daily);
  EXPECT_FALSE(other.manager->AreOffensiveWordsActive());
  EXPECT_EQ(other.Check("tac"), Result::Invalid);
  EXPECT_EQ(other.Check("arc"), Result::BonusCanNotBeCollected) << "accepted, never collected";
  EXPECT_TRUE(other.board->Model().BonusWordsList().empty());
}

TEST(WordValidatorTracker, CountsThePlayersOwnWords) {
  Chain<TestBoardOf<NormalBoardController>> c;
  auto freshData = Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>();
  auto& fresh = *freshData;
  c.tracker->AddTrackingGameData(fresh);
  for (Result r : WordValidatorTracker::KResultsList) {
    const std::string key = "number_" + ToString(r) + "_combinations";
    ASSERT_TRUE(fresh.Get(key)) << key;
    EXPECT_EQ(fresh.Get(key)->AsValue()->ToInt(), 0) << key;
  }
  EXPECT_EQ(fresh.Get("number_total_combinations")->AsValue()->ToInt(), 0);
  // One entry for each listed result, present even at 0, plus the total: 7 + 1 = 8.
  EXPECT_EQ(fresh.Count(), 8);

  // Of these six words three count: cat as InBoard, cat again as InBoardAlready, and the player's
  // zzz as Invalid, which makes the total of 3 below.
  c.Check("cat");
  c.Check("cat");
  c.Check("zzz");
  c.Check("zzz", false);  // not the player's
  c.Check("re");          // too short: not counted
  c.Check("tac");         // offensive: not counted
  EXPECT_EQ(c.tracker->GetValidatedWordsWithResult(Result::InBoard), 1);
  EXPECT_EQ(c.tracker->GetValidatedWordsWithResult(Result::InBoardAlready), 1);
  EXPECT_EQ(c.tracker->GetValidatedWordsWithResult(Result::Invalid), 1);
  EXPECT_EQ(c.tracker->GetValidatedWordsWithResult(Result::TooShort), 0);
  EXPECT_EQ(c.tracker->GetValidatedWordsWithResult(Result::Offensive), 0);
  auto dataAttr = Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>();
  auto& data = *dataAttr;
  c.tracker->AddTrackingGameData(data);
  EXPECT_EQ(data.Get("number_InBoard_combinations")->AsValue()->ToInt(), 1);
  EXPECT_EQ(data.Get("number_total_combinations")->AsValue()->ToInt(), 3);

  // With a saved level the counts live in it and start from its values.
  auto saved = std::make_shared<SavedLevelModel>(*c.board->Model().Level());
  saved->SetValidationAmount(Result::InBonus, 4);
  c.tracker->SetSavedLevelModel(saved);
  // The tracker now reads the saved level: its own InBoard count of 1 is not carried over, and the
  // 4 set above shows.
  EXPECT_EQ(c.tracker->GetValidatedWordsWithResult(Result::InBoard), 0);
  EXPECT_EQ(c.tracker->GetValidatedWordsWithResult(Result::InBonus), 4);
  c.Check("act");
  EXPECT_EQ(saved->GetValidationAmount(Result::InBonus), 5);
  // Without a saved level the tracker goes back to counts of its own, and the 5 stays behind in
  // the saved one.
  c.tracker->SetSavedLevelModel(nullptr);
  EXPECT_EQ(c.tracker->GetValidatedWordsWithResult(Result::InBonus), 0)
      << "its own counts were put back to 0";
}

}  // namespace
