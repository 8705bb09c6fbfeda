// The duels' configuration: the globals table, the repetition lists and their draws, the tiers,
// milestones, streak penalties and bot identities.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/utils/SeededRandom.hpp"
#include "framework/utils/WeightedList.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "game/multiplayer/tests/DuelTestSupport.hpp"

namespace {

using DuelTest::Json;
using Function = ExtraScoreCollectibleModel::Function;
using Lanternfold::Utils::SeededRandom;

// Places the given table under the "multiplayer" key that the model reads, so each test writes
// only the inner object. Model("{}") is therefore a section that is present but empty, while the
// first test below passes a document with no such section at all. The table must be a complete
// JSON value, since it is pasted in as text.
MultiplayerModel Model(const std::string& table) {
  return MultiplayerModel(*Json(R"({"multiplayer": )" + table + "}"), nullptr);
}

// The rows arrive as one comma-separated string and are pasted between the brackets, so their
// order in the test is the order in which the model applies them. The tests with repeated keys
// depend on that.
std::string Globals(const std::string& rows) {
  return R"({"globals": [)" + rows + "]}";
}

TEST(MultiplayerModelTest, WithoutATableEverythingKeepsItsDefault) {
  MultiplayerModel model(*Json("{}"), nullptr);
  const auto& g = model.Settings();
  EXPECT_FALSE(model.Active());
  EXPECT_FALSE(g.PvPActive);
  EXPECT_EQ(g.MinPlayerLevel, 0);
  EXPECT_EQ(g.MaxTrophies, 0);
  EXPECT_EQ(g.ChestCooldownTime, 0);
  EXPECT_EQ(g.CooldownType, MultiplayerModel::ChestCooldownType::NO_COOLDOWN);
  EXPECT_EQ(model.PlayerColor(), Engyn::Color(0, 0, 0, 0));
  EXPECT_EQ(model.OpponentColor(), Engyn::Color(0, 0, 0, 0));
  EXPECT_EQ(model.OpponentDataCount(), 0);
  EXPECT_TRUE(model.MilestonesData().empty());
  // With nothing to draw from, the amount falls back to 0 and the type to Sum. A draw that indexed
  // an empty list or took a remainder by its size would fail here.
  SeededRandom random(1);
  EXPECT_EQ(model.RandomCollectibleAmount(random), 0);
  EXPECT_EQ(model.RandomCollectibleType(random), Function::Sum);
}

TEST(MultiplayerModelTest, GlobalsSetTheirPropertiesInRowOrder) {
  // Set up before the model is built, because the globals are parsed in the constructor. The empty
  // error list at the end then shows that the "unknown" key is passed over without a log line.
  ModelTest::ScopedLogCapture log;
  auto model = Model(Globals(R"(
      {"key": "active", "value": true}, {"key": "pvp_active", "value": true},
      {"key": "min_bot_games", "value": 3}, {"key": "min_player_level", "value": 10},
      {"key": "victories_count_for_chest", "value": 3}, {"key": "chest_cooldown_time", "value": 5000000000},
      {"key": "chest_cooldown_data", "value": 1}, {"key": "multi_start_level_trophy", "value": 8},
      {"key": "max_trophies", "value": 1000}, {"key": "multi_min_timer_increment", "value": 0.5},
      {"key": "multi_max_timer_increment", "value": 1.5}, {"key": "help_win_trophies_threshold", "value": 100},
      {"key": "win_bonus_trophies", "value": 5}, {"key": "win_bonus_trophies", "value": 6},
      {"key": "friends_refresh_interval_seconds", "value": 30}, {"key": "unknown", "value": 1},
      {"key": "multi_player_color", "value": "#0000FF"}, {"key": "multi_opponent_color", "value": "#FF0000"},
      {"key": "collectibles_sum_tiers", "value": [2, 4, 6]}, {"key": "collectibles_mult_tiers", "value": [3]})"));
  const auto& g = model.Settings();
  EXPECT_TRUE(g.Active);
  EXPECT_TRUE(g.PvPActive);
  EXPECT_EQ(g.MinBotGames, 3);
  EXPECT_EQ(g.MinPlayerLevel, 10);
  EXPECT_EQ(g.VictoriesCountForChest, 3);
  // 5000000000 is above the 32-bit limit of 4294967295. Cut to 32 bits it would come back as
  // 705032704, so the parse and the field must both be 64 bits wide.
  EXPECT_EQ(g.ChestCooldownTime, 5000000000) << "64-bit times";
  EXPECT_EQ(g.StartingLevel, 8);
  EXPECT_EQ(g.MaxTrophies, 1000);
  EXPECT_FLOAT_EQ(g.MinTimerIncrement, 0.5f);
  EXPECT_FLOAT_EQ(g.MaxTimerIncrement, 1.5f);
  EXPECT_EQ(g.WinBonusTrophies, 6) << "a key given twice is applied twice";
  EXPECT_EQ(g.FriendsRefreshIntervalSeconds, 30);
  // Two hex digits make one channel, scaled from 0..255 to 0..1: "0000FF" gives blue 1. The text
  // has no alpha digits, and the colour then comes out opaque with alpha 1, unlike the default
  // colour of the first test, whose alpha is 0.
  EXPECT_EQ(model.PlayerColor(), Engyn::Color(0, 0, 1, 1));
  EXPECT_EQ(model.OpponentColor(), Engyn::Color(1, 0, 0, 1));
  EXPECT_EQ(model.SumTiers(), (std::vector<int32_t>{2, 4, 6}));
  EXPECT_TRUE(log.log->Errors.empty());
}

TEST(MultiplayerModelTest, TheCooldownTypeIsMatchedWithoutCaseAndABadNameKeepsThePrevious) {
  struct Case {
    const char* rows;
    MultiplayerModel::ChestCooldownType type;
    const char* error;
  };
  // A bad name is logged and leaves the type alone. "weekly" on its own leaves NO_COOLDOWN, the
  // default, while "?" after "DAILY" leaves DAILY, so a failed parse must not reset what an
  // earlier row has set.
  const Case cases[] = {
      {R"({"key": "chest_cooldown_type", "value": "daily"})", MultiplayerModel::ChestCooldownType::DAILY,
       nullptr},
      {R"({"key": "chest_cooldown_type", "value": "Cooldown"})",
       MultiplayerModel::ChestCooldownType::COOLDOWN, nullptr},
      {R"({"key": "chest_cooldown_type", "value": "weekly"})",
       MultiplayerModel::ChestCooldownType::NO_COOLDOWN,
       "MultiplayerModel.ParseGlobals: couldn't parse the ChestCooldownType enum value of weekly "},
      {R"({"key": "chest_cooldown_type", "value": "DAILY"}, {"key": "chest_cooldown_type", "value": "?"})",
       MultiplayerModel::ChestCooldownType::DAILY,
       "MultiplayerModel.ParseGlobals: couldn't parse the ChestCooldownType enum value of ? "},
  };
  for (const auto& c : cases) {
    // A new capture for each case keeps the errors of one row set out of the next comparison,
    // which is made against the complete list.
    ModelTest::ScopedLogCapture log;
    auto model = Model(Globals(c.rows));
    EXPECT_EQ(model.Settings().CooldownType, c.type) << c.rows;
    // A null error stands for an empty list, so the good names must log nothing. The expected
    // texts end in a space after the name, and that space is part of the comparison.
    EXPECT_EQ(log.log->Errors, c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{})
        << c.rows;
  }
}

// A probability here is a repeat count, not a fraction. The amounts 1 and 2 with counts 3 and 1
// fill a list of four entries, and a uniform draw from it returns 1 three times in four. Counts of
// 0 and below add no entry, so 7 and 8 can't be drawn.
TEST(MultiplayerModelTest, ProbabilityRowsRepeatTheirValuesAndDrawsFollowTheCounts) {
  auto model = Model(Globals(R"(
      {"key": "collectibles_amount_probability",
       "value": [{"value": 1, "probability": 3}, {"value": 2, "probability": 1},
                 {"value": 7, "probability": 0}, {"value": 8, "probability": -2}]},
      {"key": "collectibles_sum_probability", "value": 1}, {"key": "collectibles_mult_probability", "value": 3},
      {"key": "collectibles_mult_value_probability", "value": [{"value": 2, "probability": 1}]},
      {"key": "collectibles_sum_value_probability", "value": [{"value": 5, "probability": 2}]})"));
  // The same rows go straight through the static parser as well, because the draws alone would
  // show only the proportions and not the exact list.
  std::vector<int32_t> list;
  MultiplayerModel::ParseProbabilityListConfig(
      list, *Json(R"({"r": [{"value": 1, "probability": 3}, {"value": 2, "probability": 1},
                            {"value": 7, "probability": 0}, {"value": 8, "probability": -2}]})")
                 ->Get("r")
                 ->AsList());
  EXPECT_EQ(list, (std::vector<int32_t>{1, 1, 1, 2}));
  SeededRandom random(12345);
  int ones = 0, mults = 0;
  for (int i = 0; i < 4000; ++i) {
    ones += model.RandomCollectibleAmount(random) == 1;
    mults += model.RandomCollectibleType(random) == Function::Mult;
    // Each value list holds a single distinct value, 2 for Mult and 5 for Sum, so the result is
    // certain whatever the generator gives. A mix-up of the two lists would show at once.
    EXPECT_EQ(model.GetRandomCollectibleValue(Function::Mult, random), 2);
    EXPECT_EQ(model.GetRandomCollectibleValue(Function::Sum, random), 5);
  }
  // Both expectations are 4000 * 3/4 = 3000: the amounts from the counts 3 and 1, the types from
  // mult 3 against sum 1. The standard deviation is about 27, so a margin of 150 leaves room for
  // more than five of them, and the fixed seed makes the outcome repeatable.
  EXPECT_NEAR(ones, 3000, 150);
  EXPECT_NEAR(mults, 3000, 150);
  // The same seed draws the same on both devices.
  SeededRandom a(9), b(9);
  // The two generators are drawn from in turn on one model. They stay equal only if a draw depends
  // on the generator passed in and on nothing that the model changes between calls.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(model.RandomCollectibleAmount(a), model.RandomCollectibleAmount(b));
}

TEST(MultiplayerModelTest, TierIndexIsTheLastThresholdOfTheFunctionsTiersReached) {
  auto model = Model(Globals(R"({"key": "collectibles_sum_tiers", "value": [10, 20, 30]},
                                {"key": "collectibles_mult_tiers", "value": [3]})"));
  struct Case {
    int32_t value;
    Function function;
    int32_t tier;
  };
  // A threshold counts as reached when the value equals it: 10 gives tier 0. 25 has passed 10 and
  // 20 but not 30, so its tier is index 1, and 99 stays at the last index, 2. The value 9 gives 0
  // for Mult, whose first threshold is 3, but would give -1 against the Sum list.
  const Case cases[] = {{5, Function::Sum, -1}, {10, Function::Sum, 0}, {25, Function::Sum, 1},
                        {30, Function::Sum, 2}, {99, Function::Sum, 2}, {2, Function::Mult, -1},
                        {3, Function::Mult, 0}, {9, Function::Mult, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(model.GetTierIndex(c.value, c.function), c.tier)
        << c.value << " " << static_cast<int>(c.function);
  // Without configured tiers there is no threshold to reach, so the answer is the same -1 as for a
  // value below the first one.
  EXPECT_EQ(Model("{}").GetTierIndex(5, Function::Sum), -1);
}

TEST(MultiplayerModelTest, MilestonesAreSortedAndTheClaimedRunStopsAtTheFirstGap) {
  // The rows come as 3, 1, 2 so that the order checked below can only result from sorting. The run
  // of claimed milestones is followed through this sorted list, which makes the sorting a
  // precondition of both lookups.
  auto model = Model(R"({"milestones": [{"id": 3, "trophies": 300, "reward": {"gold": 30}},
                                        {"id": 1, "trophies": 100, "reward": {"gold": 10}},
                                        {"id": 2, "trophies": 200, "reward": {"gold": -1}}]})");
  ASSERT_EQ(model.MilestonesData().size(), 3u);
  EXPECT_EQ(model.MilestonesData()[0].Id, 1);
  EXPECT_EQ(model.MilestonesData()[2].Id, 3);
  EXPECT_EQ(model.MilestonesData()[0].Reward.Get("gold"), 10);
  EXPECT_EQ(model.MilestonesData()[1].Reward.Count(), 0)
      << "a negative reward is dropped, the milestone kept";
  struct Case {
    std::vector<int32_t> claimed;
    int32_t next;  // -1: none
    int32_t last;
  };
  // With 1 and 3 claimed, the run ends at the gap before 2: the next milestone is 2 and the last
  // claimed trophies are 100, not the 300 of milestone 3. With only 3 claimed the run is empty,
  // which gives milestone 1 and 0 trophies.
  const Case cases[] = {{{}, 1, 0}, {{1, 3}, 2, 100}, {{1, 2}, 3, 200}, {{3}, 1, 0}, {{1, 2, 3}, -1, 300}};
  for (const auto& c : cases) {
    // The lookup returns a null pointer once all milestones are claimed, so callers must test it
    // before reading the id. The test turns it into -1 for the comparison.
    const auto* next = model.GetNextMilestoneNotClaimed(c.claimed);
    EXPECT_EQ(next ? next->Id : -1, c.next) << ::testing::PrintToString(c.claimed);
    EXPECT_EQ(model.GetLastMilestoneClaimedTrophies(c.claimed), c.last)
        << ::testing::PrintToString(c.claimed);
  }
}

TEST(MultiplayerModelTest, TheHighestStreakPenaltyReachedIsAppliedOnce) {
  // The higher streak comes first in the table, so a search that simply kept the last matching row
  // would pick 20 for a streak of 5 and fail.
  auto model = Model(R"({"streak_penalty": [{"streak": 5, "ai_trophy_increase": 50},
                                            {"streak": 2, "ai_trophy_increase": 20}]})");
  // An empty list means that the callback must not run at all, which differs from a run with 0. A
  // streak of 9 has reached both rows, yet exactly one call with 50 is expected, not 20 followed
  // by 50 and not their sum.
  for (const auto& [streak, expected] : std::vector<std::pair<int, std::vector<int32_t>>>{
           {1, {}}, {2, {20}}, {4, {20}}, {5, {50}}, {9, {50}}}) {
    std::vector<int32_t> calls;
    model.DoWithStreakPenalty(streak, [&](int32_t penalty) { calls.push_back(penalty); });
    EXPECT_EQ(calls, expected) << streak;
  }
}

TEST(MultiplayerModelTest, OpponentsByIndexAndByLevelAndNoneConfigured) {
  auto model = Model(R"({"opponents": [{"name": "n0", "avatar": "a0", "tile": "t0"}, {"name": "n1"},
                                       {"name": "n2"}, {"name": "n3"}]})");
  EXPECT_EQ(model.OpponentDataCount(), 4);
  EXPECT_EQ(model.GetOpponentData(0).Avatar, "a0");
  EXPECT_EQ(model.GetOpponentData(0).Tile, "t0");
  // Indices wrap round the four opponents: 5 gives 1, and -1 gives 3. The remainder operator alone
  // isn't enough for this, since -1 % 4 is -1 in C++.
  for (const auto& [index, name] : std::vector<std::pair<int, std::string>>{{1, "n1"}, {5, "n1"}, {-1, "n3"}})
    EXPECT_EQ(model.GetOpponentData(index).Name, name) << index;
  // Levels use the same wrap without an offset of one: level 3 is index 3, level 4 starts again at
  // index 0, and level 9 gives index 1.
  for (const auto& [level, name] : std::vector<std::pair<int, std::string>>{{3, "n3"}, {4, "n0"}, {9, "n1"}})
    EXPECT_EQ(model.GetOpponentDataByLevel(level).Name, name) << level;

  ModelTest::ScopedLogCapture log;
  // Having no opponents must not lead to a remainder by 0. Both lookups return an identity with an
  // empty name and log one line each, hence the two equal errors.
  auto none = Model("{}");
  EXPECT_EQ(none.GetOpponentData(3).Name, "");
  EXPECT_EQ(none.GetOpponentDataByLevel(7).Name, "");
  EXPECT_EQ(log.log->Errors,
            (std::vector<std::string>{MultiplayerModel::NoOpponentsText, MultiplayerModel::NoOpponentsText}));
}

TEST(MultiplayerModelTest, MalformedPartsReadAsEmpty) {
  // Each part has a wrong shape of its own: globals is an object instead of a list, milestones is
  // a string, and the penalty row is a list. The opponent 7 isn't dropped but kept as an empty
  // identity, so the count is 2 and the valid entry stays at index 1.
  auto model = Model(R"({"globals": {"key": "active"}, "opponents": [7, {"name": "n"}],
                         "milestones": "x", "streak_penalty": [[1]]})");
  EXPECT_FALSE(model.Active());
  EXPECT_EQ(model.OpponentDataCount(), 2);
  EXPECT_EQ(model.GetOpponentData(0).Name, "");
  EXPECT_TRUE(model.MilestonesData().empty());
}

TEST(WeightedListParse, RowsOfValueAndWeight) {
  using Lanternfold::Utils::WeightedList;
  WeightedList<int> list;
  // The parse stops at the malformed row 7 and returns false, but the row read before it stays in
  // the list. A caller must look at the result, because a filled list doesn't mean that the parse
  // succeeded.
  EXPECT_FALSE(WeightedList<int>::TryParse(
      *Json(R"({"r": [{"v": "5", "w": 2}, 7, {"v": "6", "w": 1}]})")->Get("r")->AsList(), list));
  ASSERT_EQ(list.Count(), 1);
  // The value was written as the text "5" and is converted to the int that the list holds.
  EXPECT_EQ(list.DataList()[0].value, 5);
  EXPECT_DOUBLE_EQ(list.DataList()[0].weight, 2);
  // A list without rows also counts as a failure, although nothing in it is malformed.
  EXPECT_FALSE(WeightedList<int>::TryParse(*Json(R"({"r": []})")->Get("r")->AsList(), list));
  WeightedList<std::string> words;
  // Equal values are merged and their weights added: "owl" with 1 and 2 becomes one entry of
  // weight 3. "ant" with weight 0 leaves no entry, since the count is 1, and still doesn't make
  // the parse fail.
  EXPECT_TRUE(WeightedList<std::string>::TryParse(
      *Json(R"({"r": [{"v": "owl", "w": 1}, {"v": "owl", "w": 2}, {"v": "ant", "w": 0}]})")
           ->Get("r")
           ->AsList(),
      words));
  EXPECT_EQ(words.Count(), 1);
  EXPECT_DOUBLE_EQ(words.TotalWeight(), 3);
}

}  // namespace
