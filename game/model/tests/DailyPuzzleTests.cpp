/*
 * Checks the daily puzzle feature from its JSON section to the rewards it pays, plus date ids and
 * the sticker list. A collection reads thresholds, month chests and weighted daily rewards from
 * its section when built, and receives the puzzles later through a handler on the level manager's
 * daily tab. The tests therefore build the manager first, then the collection, then feed a tab and
 * query by date. Generated boards with a known word count make the star thresholds predictable,
 * and a log capture shows which bad input was reported.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "game/model/DailyPuzzleCollection.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/ProportionValue.hpp"
#include "game/model/StickersModelCollection.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Random.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Utils::DateTime;

namespace {

AttrPtr<Attr> Json(std::string_view text) {
  return JsonAttrParser().ParseString(text);
}
// The parsed result is used without a null check, so the text must not be empty; callers pass a
// JSON object.
AttrPtr<AttrDic> Dic(std::string_view text) {
  return Json(text)->AsDic();
}

// A puzzle of the day whose board spells ten distinct two-letter words: five across in the even
// rows, five down in the even columns right of them.
std::string Puzzle(int year, int month, int day) {
  const char* across[] = {"ab", "cd", "ef", "gh", "ij"};
  const char* down[] = {"kl", "mn", "op", "qr", "st"};
  std::string board = "[";
  for (int row = 0; row < 9; ++row) {
    board += row ? ",[" : "[";
    // The board is 9 rows by 13 columns. Columns 2 and 3, the odd columns after them and the odd
    // rows on the left stay empty, so neighbouring words never touch and form extra ones.
    for (int column = 0; column < 13; ++column) {
      std::string cell;
      // Row 4 takes across[2], so its first two cells spell "ef".
      if (row % 2 == 0 && column < 2) cell = std::string(1, across[row / 2][column]);
      // Column 8 takes down[(8 - 4) / 2], which is down[2], so rows 0 and 1 spell "op" downwards.
      if (row < 2 && column >= 4 && column % 2 == 0) cell = std::string(1, down[(column - 4) / 2][row]);
      board += (column ? ",\"" : "\"") + cell + "\"";
    }
    board += "]";
  }
  board += "]";
  return "{\"year\": " + std::to_string(year) + ", \"month\": " + std::to_string(month) +
         ", \"day\": " + std::to_string(day) +
         ", \"data\": {\"letters\": [\"a\", \"b\"], \"board\": " + board + "}}";
}

// Built to hit edge cases: unsorted thresholds, a second entry for the same word count, a month 0
// that serves as the default, a month with three rewarded days but one reward, and two weights
// that add up to exactly 1.
constexpr const char* kSection = R"({
  "config": [{"words_amount": 4, "reward_data": [6, 3, 9]}, {"words_amount": 4, "reward_data": [1]}],
  "monthly_rewards_v2": [
    {"month": 0, "rewarded_days": [10, 20], "rewards": [{"gold": 5}, {"gold": 50}]},
    {"month": 2, "rewarded_days": [15, 30, 45], "rewards": [{"gold": 7}]}],
  "daily_rewards": [{"rewards": {"gold": 1}, "weight": 0.25}, {"rewards": {"gold": 3}, "weight": 0.75}]})";

TEST(DailyPuzzleTest, PuzzlesByCalendarDayFromTheDailyTab) {
  ModelTest::ScopedLogCapture capture;
  // Declared before the collection so that it is destroyed after it; the collection is given its
  // address.
  LevelManager manager;
  DailyPuzzleCollection daily(*Dic(kSection), &manager);
  EXPECT_FALSE(daily.HasPuzzles());
  EXPECT_FALSE(daily.GetPuzzleForDay(DateTime(2025, 1, 15)));
  // A list-shaped tab, as the back end sends it: the bad date is skipped, the repeated day ignored.
  std::string tab = "[" + Puzzle(2025, 1, 15) + "," + Puzzle(2025, 2, 30) + "," + Puzzle(2025, 1, 16) + "," +
                    R"({"year": 2025, "month": 1, "day": 15, "marker": 1}, 7])";
  // Five elements leave two puzzles. February 30 is skipped with the one logged error, while the
  // second January 15 and the bare 7 are dropped without adding another.
  manager.HandleTab(LevelManager::LevelType::DAILY, *LevelManager::TabContent(Json(tab)));
  ASSERT_TRUE(daily.HasPuzzles());
  EXPECT_EQ(daily.Puzzles()->size(), 2u);
  ASSERT_EQ(capture.log->Errors.size(), 1u);
  EXPECT_NE(capture.log->Errors[0].find("2025-2-30"), std::string::npos) << capture.log->Errors[0];

  // Lookup goes by calendar day, so a minute before midnight still finds the puzzle of the 15th.
  auto puzzle = daily.GetPuzzleForDay(DateTime(2025, 1, 15, 23, 59, 0));
  ASSERT_TRUE(puzzle);
  EXPECT_EQ(puzzle->DateId(), "20250115");
  EXPECT_TRUE(puzzle->IsForDate(DateTime(2025, 1, 15, 8, 0, 0)));
  EXPECT_FALSE(puzzle->IsForDate(DateTime(2025, 1, 16)));
  EXPECT_EQ(puzzle->LevelModel()->Level(), -10);
  EXPECT_EQ(puzzle->LevelModel()->SharedData()->Type, LevelType::DAILY_PUZZLE);
  EXPECT_EQ(puzzle->LevelModel(), puzzle->LevelModel()) << "built once";
  ASSERT_EQ(puzzle->LevelModel()->Words().size(), 10u);
  // The section configures only boards of 4 words, so this board of 10 gets fallback thresholds.
  EXPECT_EQ(puzzle->WordsPerReward(), (std::vector<int32_t>{2, 5, 8}));
  struct Case {
    int64_t words;
    int32_t stars;
  } cases[] = {{0, 0}, {1, 0}, {2, 1}, {4, 1}, {5, 2}, {7, 2}, {8, 3}, {20, 3}};
  // Stars are the number of thresholds reached, counting a threshold as reached when it is met
  // exactly: 4 words pass only 2 and give one star, 5 words give two, and anything from 8 up stays
  // at three.
  for (const auto& c : cases) EXPECT_EQ(puzzle->GetRewardsForForWords(c.words), c.stars) << c.words;
  EXPECT_FALSE(daily.GetPuzzleForDay(DateTime(2025, 1, 17)));

  // A later tab replaces the map.
  manager.HandleTab(LevelManager::LevelType::DAILY,
                    *LevelManager::TabContent(Json("{\"x\": " + Puzzle(2025, 3, 1) + "}")));
  EXPECT_FALSE(daily.GetPuzzleForDay(DateTime(2025, 1, 15)));
  EXPECT_TRUE(daily.GetPuzzleForDay(DateTime(2025, 3, 1)));
}

// The list 6, 3, 9 is stored in ascending order, and the later entry for 4 words, holding just 1,
// doesn't replace it. A null manager is accepted, which lets the configuration be tested without
// any tab.
TEST(DailyPuzzleTest, ConfiguredThresholdsAreSortedAndTheFirstEntryWins) {
  DailyPuzzleCollection daily(*Dic(kSection), nullptr);
  EXPECT_EQ(daily.WordsPerReward().at(4), (std::vector<int32_t>{3, 6, 9}));
  auto thresholds = std::make_shared<DailyPuzzleModel::WordsPerRewardMap>();
  (*thresholds)[10] = {3, 6, 9};
  // The map is keyed by the board's word count, so the key must be 10 to match the generated
  // board. The date is a leap day, which has to be accepted.
  DailyPuzzleModel puzzle(Dic(Puzzle(2024, 2, 29)), thresholds);
  EXPECT_EQ(puzzle.WordsPerReward(), (std::vector<int32_t>{3, 6, 9}));
  EXPECT_EQ(puzzle.GetRewardsForForWords(5), 1);
  EXPECT_EQ(puzzle.DateId(), "20240229");
  // Built directly, a puzzle with an impossible date throws. The collection is what turns a bad
  // date into a log entry, so one faulty puzzle doesn't lose the rest of the tab.
  EXPECT_THROW(DailyPuzzleModel(Dic(R"({"year": 2025, "month": 13, "day": 1})"), thresholds),
               Engyn::OutOfRangeError);
}

// Rewarded days and rewards are paired by position. In February day 15 gets the only pool, day 30
// is listed but has no partner, and day 16 isn't listed; the last two both give null.
TEST(DailyPuzzleTest, MonthChestsFallBackToMonthZero) {
  DailyPuzzleCollection daily(*Dic(kSection), nullptr);
  const auto& february = daily.GetMonthlyRewardsForMonth(2);
  EXPECT_EQ(february.Month, 2);
  EXPECT_EQ(february.GetRewardByStar(15)->Get("gold"), 7);
  EXPECT_FALSE(february.GetRewardByStar(30)) << "past the pools";
  EXPECT_FALSE(february.GetRewardByStar(16));
  const auto& fallback = daily.GetMonthlyRewardsForMonth(13);
  EXPECT_EQ(fallback.Month, 0);
  EXPECT_EQ(fallback.GetRewardByStar(20)->Get("gold"), 50);

  // With neither the requested month nor month 0 there is nothing to return by reference, so the
  // lookup throws and names the month asked for.
  DailyPuzzleCollection noDefault(*Dic(R"({"monthly_rewards_v2": [{"month": 1}]})"), nullptr);
  try {
    noDefault.GetMonthlyRewardsForMonth(5);
    FAIL() << "no month 5 nor 0";
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_NE(std::string(e.what()).find("month 5"), std::string::npos) << e.what();
  }
  // A repeated month is refused on construction, unlike a repeated word count, where the first
  // entry quietly wins.
  EXPECT_THROW(
      DailyPuzzleCollection(*Dic(R"({"monthly_rewards_v2": [{"month": 1}, {"month": 1}]})"), nullptr),
      Engyn::ArgumentError);
}

// A draw picks the first entry whose running total lies above it: 0.3 passes 0.25 and falls to the
// second entry. With weights adding up to 0.75, a draw of 0.74 is still covered, but 0.75 itself
// is not and throws.
TEST(DailyPuzzleTest, WeightedDrawsAndTheRoundingShortfall) {
  using P = ProportionValue<int>;
  std::vector<P> quarters = {P::Create(0.25, 1), P::Create(0.75, 2)};
  std::vector<P> short_ = {P::Create(0.25, 1), P::Create(0.5, 2)};
  std::vector<P> tenths = {P::Create(0.1, 1), P::Create(0.2, 2), P::Create(0.7, 3), P::Create(0, 4)};
  EXPECT_EQ(P::ChooseWith(quarters, 0.0), 1);
  EXPECT_EQ(P::ChooseWith(quarters, 0.3), 2);
  EXPECT_EQ(P::ChooseWith(quarters, 0.999999), 2);
  EXPECT_EQ(P::ChooseWith(short_, 0.74), 2);
  for (double r : {0.75, 0.9}) {
    try {
      P::ChooseWith(short_, r);
      FAIL() << r;
    } catch (const Engyn::InvalidOperationError& e) {
      EXPECT_STREQ(e.what(), "The proportions in the collection do not add up to 1");
    }
  }
  // The largest double below 1, the hardest draw to cover when fractions such as 0.1 and 0.2 can't
  // be stored exactly.
  const double topDraw = std::nextafter(1.0, 0.0);  // the walk of these weights runs out at it
  EXPECT_EQ(P::ChooseWith(tenths, topDraw), 3) << "the last positive weight, not the zero one";
  // These weights miss 1 by 0.0001, far more than rounding can explain, so the fallback to the
  // last entry must not apply.
  EXPECT_THROW(P::ChooseWith(std::vector<P>{P::Create(0.5, 1), P::Create(0.4999, 2)}, topDraw),
               Engyn::InvalidOperationError);
  EXPECT_THROW(P::ChooseWith(std::vector<P>{}, 0.0), Engyn::InvalidOperationError);

  DailyPuzzleCollection daily(*Dic(kSection), nullptr);
  EXPECT_EQ(daily.DailyRewardsList()[1]->ToString(),
            daily.DailyRewardsList()[1]->ResourcePool.ToString() + " == Weight 0.75");
  // The fixed seed makes the draws repeatable. A weight of 0.25 over 400 draws should give about
  // 100 ones, and the limits of 50 and 150 leave wide room while still catching swapped or ignored
  // weights.
  Engyn::Random::InitState(7);
  int ones = 0;
  for (int i = 0; i < 400; ++i) ones += daily.GetRandomDailyPuzzleResourcePool().Get("gold") == 1;
  EXPECT_GT(ones, 50);
  EXPECT_LT(ones, 150);
}

TEST(DailyPuzzleTest, AnExpiredHandlerIsSkippedAndDateIdsPadMonthAndDay) {
  ModelTest::ScopedLogCapture capture;
  LevelManager manager;
  { DailyPuzzleCollection daily(*Dic("{}"), &manager); }
  // The collection has already been destroyed while the manager lives on, so the tab must not
  // reach into it. One error in the log is expected.
  manager.HandleTab(LevelManager::LevelType::DAILY,
                    *LevelManager::TabContent(Json("[" + Puzzle(2025, 1, 1) + "]")));
  EXPECT_EQ(capture.log->Errors.size(), 1u);
  EXPECT_EQ(DateUtils::DateId(DateTime(2025, 1, 5, 22, 0, 0)), "20250105");
  // Only month and day are padded, so a three-digit year gives an id of seven characters instead
  // of eight.
  EXPECT_EQ(DateUtils::DateId(DateTime(987, 11, 30)), "9871130");
  EXPECT_EQ(YearMonthDay::FromDateTime(DateTime(2025, 1, 5, 22, 0, 0)), (YearMonthDay{2025, 1, 5}));
}

// The second sticker has nothing but an id and must still load. Title and place name share one
// text key, while the description uses the same key without its "_title" ending.
TEST(StickersTest, ReadsStickersInOrderWithTheirKeys) {
  StickersModelCollection stickers(*Dic(R"({"stickers_v2": {"stickers": [
      {"id": "shell", "cost": 12, "reward": {"gold": 4}, "texture": "shell_tex"}, {"id": "fern"}]}})"));
  ASSERT_EQ(stickers.Stickers().size(), 2u);
  const auto& shell = *stickers.Stickers()[0];
  EXPECT_EQ(shell.Cost, 12);
  EXPECT_EQ(shell.Reward.Get("gold"), 4);
  EXPECT_EQ(shell.TextureId, "shell_tex");
  EXPECT_EQ(shell.Title(), "curiosity_shell_title");
  EXPECT_EQ(shell.PlaceName(), "curiosity_shell_title");
  EXPECT_EQ(shell.Description(), "curiosity_shell");
  EXPECT_EQ(stickers.Stickers()[1]->Id, "fern");
}

}  // namespace
