// The daily puzzle's rules over the board's data, without a screen: where the butterfly goes,
// what a power-up scores, the stars and what a finish adds.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/io/FileUtils.hpp"
#include "framework/utils/RandomUtils.hpp"
#include "game/board-screens/ICollectible.hpp"
#include "game/board/BoardModel.hpp"
#include "game/board/TileState.hpp"
#include "game/model/DailyPuzzleCollection.hpp"
#include "game/model/DailyPuzzleModel.hpp"
#include "game/model/FinishedDailyPuzzleModel.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModel.hpp"
#include "game/modes/daily/DailyPuzzleRules.hpp"
#include "platform/engyn/core/EngineObject.hpp"

namespace {

using Kind = BaseCollectibleModel::CollectibleType;
using Placement = DailyPuzzleRules::ButterflyPlacement;

// The text grid turns into level JSON: '.' gives an empty string, and a letter gives itself, so
// "a..." becomes ["a","","",""]. No word list is passed in, so the words the tests look up come
// from the grid alone.
std::shared_ptr<LevelModel> LevelOf(const std::vector<std::string>& rows) {
  std::string json = R"({"data":{"letters":["a"],"board":[)";
  for (size_t r = 0; r < rows.size(); ++r) {
    json += r ? ",[" : "[";
    for (size_t c = 0; c < rows[r].size(); ++c)
      json += std::string(c ? "," : "") + "\"" + (rows[r][c] == '.' ? "" : std::string(1, rows[r][c])) + "\"";
    json += "]";
  }
  auto data = Lanternfold::Attributes::JsonAttrParser().ParseString(json + "]}}")->AsDic();
  return std::make_shared<LevelModel>(*data, 0, -10, nullptr, std::nullopt);
}

// An item of the board's data alone (no scene).
class DataItem : public Engyn::EngineObject, public ICollectible {
 public:
  explicit DataItem(Kind kind) : _kind(kind) {}
  Kind Type() const override { return _kind; }
  void Disable() override {}
  // The item keeps no link back to the tile it is set on.
  Engyn::Ref<TileState> GetTile() const override { return {}; }

 private:
  Kind _kind;
};

// "cat" along row 0, "car" down column 0, "rope" along row 2, in the level's order.
struct DailyBoard {
  // Two tiles are shared: (0,0) by "cat" and "car", and (2,0) by "car" and "rope". Finding one
  // word therefore shows a letter of its neighbour, which many of the cases below depend on.
  std::shared_ptr<LevelModel> level = LevelOf({"cat.", "a...", "rope"});
  BoardModel model;

  DailyBoard() { model.SetBoard(BoardModel::BuildPlainBoard(*level), level); }
  Engyn::Ref<TileState> At(int32_t row, int32_t column) const {
    return model.Board()[static_cast<size_t>(row)][static_cast<size_t>(column)];
  }
  // A cell's x is the row and its y the column. Only the letter is shown; no word is recorded as
  // found, even when its last letter appears this way.
  void Show(std::initializer_list<Engyn::Vector2Int> cells) {
    for (const auto& cell : cells) At(cell.x, cell.y)->ShowLetter();
  }
  // Records the word and reveals its tiles, including those it shares with crossing words. The
  // result of GetWord is dereferenced unchecked, so the word has to be in the level.
  void Found(const std::string& word) {
    model.AddWordFound(word);
    model.RevealWordTiles(*level->GetWord(word));
  }
  const WordData& Word(const std::string& word) const { return *level->GetWord(word); }
};

// Flattens a placement to text so it can be looked up in a set of expected answers and read in a
// failure message. "-" stands for a null tile: "cat show - on 0,2" means nothing needs showing
// before the butterfly lands on row 0, column 2.
std::string Describe(const std::optional<Placement>& placement) {
  if (!placement) return "none";
  auto cell = [](const Engyn::Ref<TileState>& t) {
    return t ? std::to_string(t->BoardPosition().x) + "," + std::to_string(t->BoardPosition().y) : "-";
  };
  return placement->Word.Word + " show " + cell(placement->ShowFirst) + " on " + cell(placement->Tile);
}

// Runs every case on a fresh board with eight seeds. A case whose set holds one answer thus
// demands the same result whatever is drawn, while a larger set lists the allowed draws.
TEST(DailyButterfly, WhereItGoesOnTheBoardsEdgeCases) {
  struct Case {
    const char* what;
    std::function<void(DailyBoard&)> before;
    // The word that held the butterfly before this placement, or nullopt for a first one.
    std::optional<std::string> starred;
    // Every draw gives one of these (several seeds are tried).
    std::set<std::string> expected;
  };
  const auto none = [](DailyBoard&) {};
  const std::vector<Case> cases{
      {"a word that shows a letter is preferred",
       [](DailyBoard& b) {
         // (2,3) is the "e" of "rope", crossed by no other word, so "rope" is the single started
         // word. Its first hidden tile is (2,0).
         b.Show({{2, 3}});
       },
       std::nullopt,
       {"rope show - on 2,0"}},
      {"an untouched word shows its first letter and takes the butterfly on its second tile",
       none,
       std::nullopt,
       {"cat show 0,0 on 0,1", "car show 0,0 on 1,0", "rope show 2,0 on 2,1"}},
      {"a word with every letter shown but not found is dropped from the draw",
       [](DailyBoard& b) {
         // Finding "cat" shows (0,0) and so starts "car". "rope" is then fully shown without being
         // found, which leaves it no tile for the butterfly, and "car" takes it on (1,0).
         b.Found("cat");
         b.Show({{2, 0}, {2, 1}, {2, 2}, {2, 3}});
       },
       std::nullopt,
       {"car show - on 1,0"}},
      {"no unfound word: no butterfly",
       [](DailyBoard& b) {
         for (const char* w : {"cat", "car", "rope"}) b.Found(w);
       },
       std::nullopt,
       {"none"}},
      {"caught through a crossing word: the same word's next hidden tile",
       [](DailyBoard& b) { b.Found("car"); },
       std::string("rope"),
       {"rope show - on 2,1"}},
      {"caught by a hint, its word still unfound: the same word",
       [](DailyBoard& b) {
         // The shared "c" starts "car" as well, but the butterfly stays with "cat", whose one
         // hidden tile is (0,2).
         b.Show({{0, 0}, {0, 1}});
       },
       std::string("cat"),
       {"cat show - on 0,2"}},
      {"its word found: a new word, a started one first",
       [](DailyBoard& b) { b.Found("cat"); },
       std::string("cat"),
       {"car show - on 1,0"}},
      {"its word has no hidden tile left: drawn again",
       [](DailyBoard& b) {
         // "cat" is unfound but has nothing left to hide the butterfly. The redraw prefers "car",
         // started by the shared "c", over the untouched "rope".
         b.Show({{0, 0}, {0, 1}, {0, 2}});
       },
       std::string("cat"),
       {"car show - on 1,0"}},
  };
  for (const auto& c : cases)
    for (int32_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
      SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
      DailyBoard board;
      c.before(board);
      // Seeded after the board is ready and right before the rule runs, so drawing during the
      // setup could not shift the result.
      Lanternfold::Utils::RandomUtils::InitState(seed);
      std::optional<WordData> starred;
      if (c.starred) starred = board.Word(*c.starred);
      const auto placement = DailyPuzzleRules::NextPlacement(board.model, starred);
      EXPECT_EQ(c.expected.count(Describe(placement)), 1u) << Describe(placement);
      // A tile to show first has to be still hidden afterwards: NextPlacement names it, and
      // revealing it is left to the caller.
      if (placement && placement->ShowFirst) {
        EXPECT_FALSE(placement->ShowFirst->IsLetterRevealed()) << "the rule only answers";
      }
    }
}

TEST(DailyButterfly, TheUntouchedWordsAreDrawnEvenly) {
  // Over many seeds each of the three untouched words takes the butterfly.
  std::set<std::string> words;
  for (int32_t seed = 1; seed <= 40; ++seed) {
    DailyBoard board;
    Lanternfold::Utils::RandomUtils::InitState(seed);
    const auto placement = DailyPuzzleRules::NextPlacement(board.model, std::nullopt);
    // Stops the test before an empty placement is dereferenced below.
    ASSERT_TRUE(placement);
    words.insert(placement->Word.Word);
  }
  // Passes when each of the three words came up at least once in the 40 seeds and nothing else
  // did.
  EXPECT_EQ(words, (std::set<std::string>{"cat", "car", "rope"}));
}

TEST(DailyButterfly, AWordTheGridCutsShortTakesNoButterflyAndShowsNothing) {
  // "cat" is a word of the level, but the grid lost its second tile: GetWordTiles stops at "c".
  DailyBoard board;
  auto grid = BoardModel::BuildPlainBoard(*board.level);
  // Only the grid loses the tile. The level still lists "cat", so the word can be asked for
  // although its tiles are incomplete.
  grid[0][1] = {};
  board.model.SetBoard(grid, board.level);
  EXPECT_FALSE(DailyPuzzleRules::PlaceOnWord(board.model, board.Word("cat")));
  // The refusal has to come before any reveal, or the board would show a letter with no butterfly
  // to follow.
  EXPECT_FALSE(board.At(0, 0)->IsLetterRevealed());
  const auto candidates = DailyPuzzleRules::Candidates(board.model);
  // The cut word still counts as untouched, since none of its letters is shown; it is PlaceOnWord
  // that turns it down.
  EXPECT_EQ(candidates.Untouched.size(), 3u);
  EXPECT_TRUE(candidates.Started.empty());
}

TEST(DailyButterfly, TheButterflysTileIsFoundRowByRow) {
  DailyBoard board;
  EXPECT_FALSE(DailyPuzzleRules::FindButterfly(board.model)) << "none on the board";
  // One on row 1, column 0 and one on row 0, column 2: a scan by columns would meet (1, 0) first.
  board.At(1, 0)->SetCollectible(Engyn::Ref<ICollectible>(std::make_shared<DataItem>(Kind::BUTTERFLY)));
  // The bomb comes before the butterfly in row 0, so the search has to check the item's type and
  // not just its presence.
  board.At(0, 1)->SetCollectible(Engyn::Ref<ICollectible>(std::make_shared<DataItem>(Kind::BOMB)));
  board.At(0, 2)->SetCollectible(Engyn::Ref<ICollectible>(std::make_shared<DataItem>(Kind::BUTTERFLY)));
  EXPECT_EQ(DailyPuzzleRules::FindButterfly(board.model), board.At(0, 2));
}

// An item takes one point off, but never below zero: 2 words with an item score 1, and 0 words
// with an item score 0, not -1.
TEST(DailyPoints, APowerUpScoresOnePerWordLessOneOnATileWithAnItem) {
  struct Case {
    size_t words;
    bool item;
    int64_t points;
  };
  for (const Case& c : {Case{0, false, 0}, Case{0, true, 0}, Case{1, false, 1}, Case{1, true, 0},
                        Case{2, false, 2}, Case{2, true, 1}})
    EXPECT_EQ(DailyPuzzleRules::PowerUpPoints(c.words, c.item), c.points) << c.words << " " << c.item;
}

// The shipped daily puzzles and their thresholds from the shipped configuration.
struct ShippedDaily {
  // Declared before the collection, which receives a raw pointer to it. Members are destroyed in
  // reverse order, so the manager outlives the collection.
  std::shared_ptr<LevelManager> levels = std::make_shared<LevelManager>();
  std::unique_ptr<DailyPuzzleCollection> collection;

  ShippedDaily() {
    const std::string resources = std::string(MG_SOURCE_DIR) + "/content/Resources";
    auto game = Lanternfold::Attributes::JsonAttrParser().ParseString(
        Lanternfold::IO::FileUtils::ReadAllText(resources + "/game.json"));
    auto section = game->AsDic()->Get("config")->AsDic()->Get("daily_puzzles_v2")->AsDic();
    collection = std::make_unique<DailyPuzzleCollection>(*section, levels.get());
    // The puzzles are handed over once the collection exists.
    levels->HandleTab(LevelManager::LevelType::DAILY,
                      *LevelManager::TabContent(Lanternfold::Attributes::JsonAttrParser().ParseString(
                          Lanternfold::IO::FileUtils::ReadAllText(
                              LevelManager::GetBundleDataPath("en", "daily_puzzles", true, resources)))));
  }
};

TEST(DailyStars, TheThresholdsFollowTheConfigurationForFiveToNineWordsElseTheRule) {
  ShippedDaily shipped;
  ASSERT_TRUE(shipped.collection->HasPuzzles());
  const std::map<int32_t, std::vector<int32_t>> configured{
      {5, {2, 3, 5}}, {6, {2, 4, 6}}, {7, {2, 4, 7}}, {8, {3, 5, 8}}, {9, {3, 6, 9}}};
  std::set<int32_t> counts;
  for (const auto& [day, puzzle] : *shipped.collection->Puzzles()) {
    const auto words = static_cast<int32_t>(puzzle->LevelModel()->Words().size());
    counts.insert(words);
    const auto it = configured.find(words);
    // Outside five to nine words the rule is 2, half the words rounded down, and the words less 2:
    // 11 words give 2, 5 and 9.
    const std::vector<int32_t> expected =
        it != configured.end() ? it->second : std::vector<int32_t>{2, words / 2, words - 2};
    ASSERT_EQ(puzzle->WordsPerReward(), expected) << puzzle->DateId() << ", " << words << " words";
  }
  // Without this, data with a single word count would pass while testing just one set of
  // thresholds.
  EXPECT_GE(counts.size(), 2u) << "the shipped puzzles have words of several counts";

  // The stars are the thresholds the butterfly points reach, from the first.
  const auto today = shipped.collection->GetPuzzleForDay(Lanternfold::Utils::DateTime(2026, 12, 29));
  ASSERT_TRUE(today);
  const std::vector<int32_t> thresholds = today->WordsPerReward();
  // Guards the indexing of the first and last threshold below.
  ASSERT_EQ(thresholds.size(), 3u);
  EXPECT_EQ(DailyPuzzleRules::Stars(*today, 0), 0);
  EXPECT_EQ(DailyPuzzleRules::Stars(*today, thresholds[0] - 1), 0);
  EXPECT_EQ(DailyPuzzleRules::Stars(*today, thresholds[0]), 1);
  // One point short of the last threshold still earns two stars: with 2, 4 and 6, five points
  // reach the first two.
  EXPECT_EQ(DailyPuzzleRules::Stars(*today, thresholds[2] - 1), 2);
  EXPECT_EQ(DailyPuzzleRules::Stars(*today, thresholds[2]), 3);
  EXPECT_EQ(DailyPuzzleRules::Stars(*today, thresholds[2] + 10), 3);
}

// A repeat gains the new stars minus the recorded ones, so it can go negative: 1 star against a
// recorded 2 gives -1. With no record, or with a first completion's record, the full stars count.
TEST(DailyStars, AFinishAddsTheStarsAboveTheRecordOfARepeat) {
  struct Case {
    const char* what;
    std::optional<FinishedDailyPuzzleModel> record;
    int32_t stars;
    std::string category;
    int32_t gain;
    bool firstTime;
  };
  const std::vector<Case> cases{
      {"no record", std::nullopt, 2, "daily_puzzle", 2, true},
      {"a first completion's record", FinishedDailyPuzzleModel("20261229", 1, true, false, true), 3,
       "daily_puzzle", 3, true},
      {"a repeat of 2 stars finished with 3", FinishedDailyPuzzleModel("20261229", 2, false, true, true), 3,
       "repeat_daily_puzzle", 1, false},
      {"a repeat of 2 stars finished with 1", FinishedDailyPuzzleModel("20261229", 2, false, true, true), 1,
       "repeat_daily_puzzle", -1, false},
      {"a past puzzle paid for", FinishedDailyPuzzleModel("20261201"), 2, "repeat_daily_puzzle", 2, false},
  };
  for (const auto& c : cases) {
    // Null stands for no record. The pointer looks into the case's own optional, which lives as
    // long as the table.
    const FinishedDailyPuzzleModel* record = c.record ? &*c.record : nullptr;
    const auto gain = DailyPuzzleRules::StarsGained(c.stars, record);
    EXPECT_EQ(gain.Category, c.category) << c.what;
    EXPECT_EQ(gain.Gain, c.gain) << c.what;
    EXPECT_EQ(DailyPuzzleRules::IsFirstTime(record), c.firstTime) << c.what;
  }
}

}  // namespace
