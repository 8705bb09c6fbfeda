// The player's duel state: its save, the chest's cycle, the counters, the bot's difficulty, the
// trophies and the unlock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/multiplayer/tests/DuelTestSupport.hpp"

namespace {

using DuelTest::DuelWorld;
using DuelTest::Json;
using DuelTest::Utc;
using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::MakeAttr;

// Serializes only the "multiplayer" section, from a fresh document. Two calls in a row needn't
// give the same text: a write affects the "last_trophies_shown" of the next one, as the first test
// shows.
std::string Written(const PlayerMultiplayerModel& duels) {
  auto doc = MakeAttr<AttrDic>();
  duels.Write(*doc);
  return Lanternfold::Attributes::JsonAttrSerializer().SerializeString(doc->Get("multiplayer"));
}

// The rows are one comma-separated string, so a test can join a fixed row and the rows of its case
// before passing them in.
std::string Globals(const std::string& rows) {
  return R"({"globals": [)" + rows + "]}";
}

TEST(PlayerMultiplayerModelTest, TheSaveHoldsItsEighteenKeysInOrder) {
  DuelWorld world(Globals(R"({"key": "victories_count_for_chest", "value": 3})"));
  // The entry {"x": 1} can't be read as a milestone id and is dropped, leaving [2,4]. The time "2"
  // is text and becomes 2.0, and the unknown key isn't written back. The objective of 3 isn't in
  // this document and comes from the configuration.
  world.duels->Read(*Json(R"({"multiplayer": {"level_id": 2, "opponent_id": 1, "match_making_points": 7,
                              "milestones_claimed": [2, {"x": 1}, 4], "player_times_list": [1.5, "2"],
                              "max_trophies": 9, "unknown": 1}})"));
  auto doc = MakeAttr<AttrDic>();
  world.duels->Write(*doc);
  // Taken from the first write and kept, because the call of Written below writes the same state a
  // second time and gives a different text.
  const std::string first =
      Lanternfold::Attributes::JsonAttrSerializer().SerializeString(doc->Get("multiplayer"));
  EXPECT_EQ(
      doc->Get("multiplayer")->AsDic()->Keys(),
      (std::vector<std::string>{
          "chest_available_timestamp", "victories_achieved_for_chest", "victories_objective_for_chest",
          "opponent_id", "has_victory_token", "match_making_points", "defeat_count", "milestones_claimed",
          "max_trophies", "last_trophies_shown", "game_count", "win_streak", "level_id", "trophies_best_week",
          "trophies_current_week", "trophies_week_saved", "player_times_list", "opponent_times_list"}));
  EXPECT_EQ(
      Written(*world.duels),
      R"({"chest_available_timestamp":0,"victories_achieved_for_chest":0,"victories_objective_for_chest":3,)"
      R"("opponent_id":1,"has_victory_token":false,"match_making_points":7,"defeat_count":0,)"
      R"("milestones_claimed":[2,4],"max_trophies":9,"last_trophies_shown":9,"game_count":0,"win_streak":0,)"
      R"("level_id":2,"trophies_best_week":0,"trophies_current_week":0,"trophies_week_saved":0,)"
      R"("player_times_list":[1.5,2.0],"opponent_times_list":[]})")
      << "the first write carries last_trophies_shown 0; the second, the maximum";
  // Read back, it writes the same.
  PlayerMultiplayerModel again(world.game);
  // Reads the document of the first write, in which "last_trophies_shown" is still 0. Its own
  // first write must therefore equal the first text and not the second.
  again.Read(*doc);
  EXPECT_EQ(Written(again), first);
}

TEST(PlayerMultiplayerModelTest, ReadingRulesOfTheSection) {
  struct Case {
    const char* name;
    const char* document;
    int32_t matchMakingPoints;
    int32_t objective;
    int errors;
  };
  // A save without the section is a new state with 0 points, even when the wallet holds 40
  // trophies. A section that merely lacks the points key takes the trophies instead, and never
  // less than 0. A stored 0 is a real value and stays, whereas a stored objective of 0 gives way
  // to the configured 3.
  const Case cases[] = {
      {"no section: a new state, the configured objective", R"({"resources": {"trophies": 40}})", 0, 3, 0},
      {"no points key: the trophies", R"({"resources": {"trophies": 40}, "multiplayer": {}})", 40, 3, 0},
      {"negative trophies read as 0", R"({"resources": {"trophies": -4}, "multiplayer": {}})", 0, 3, 0},
      {"points 0 stay 0", R"({"resources": {"trophies": 40}, "multiplayer": {"match_making_points": 0}})", 0,
       3, 0},
      {"a saved objective above 0", R"({"multiplayer": {"victories_objective_for_chest": 5}})", 0, 5, 0},
      {"an objective of 0 falls back", R"({"multiplayer": {"victories_objective_for_chest": 0}})", 0, 3, 0},
      {"a malformed section: one log, defaults", R"({"multiplayer": [1, 2]})", 0, 3, 1},
      {"a malformed list entry: one log", R"({"multiplayer": {"opponent_times_list": [[1], {}, 2]}})", 0, 3,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DuelWorld world(Globals(R"({"key": "victories_count_for_chest", "value": 3})"));
    // A first read with other values leaves 99 points and 4 games behind. If the second read
    // didn't reset everything, they would show up in the cases whose document doesn't mention
    // them.
    world.duels->Read(*Json(R"({"multiplayer": {"match_making_points": 99, "game_count": 4}})"));
    // Started after the first read, so that only the lines of the second one are counted. Two bad
    // entries in one list, [1] and {}, still give a single line.
    ModelTest::ScopedLogCapture log;
    world.duels->Read(*Json(c.document));
    EXPECT_EQ(world.duels->MatchMakingPoints, c.matchMakingPoints);
    EXPECT_EQ(world.duels->VictoriesObjectiveForChest(), c.objective);
    EXPECT_EQ(world.duels->GameCount(), 0) << "nothing of the previous read stays";
    EXPECT_TRUE(world.duels->IsChestActive());
    EXPECT_EQ(static_cast<int>(log.log->Errors.size()), c.errors);
  }
}

TEST(PlayerMultiplayerModelTest, TheLevelIsValidatedOnceTheDuelBoardsAreLoaded) {
  DuelWorld world;
  world.duels->Read(*Json(R"({"multiplayer": {"level_id": 9}})"));
  EXPECT_EQ(world.duels->LevelId(), 9) << "no boards yet: unchanged";
  // Loading the boards is what makes the check of the level possible. Level 9 doesn't exist among
  // five, so it becomes 1 and not the last level.
  world.LoadLevels(5);
  EXPECT_EQ(world.duels->LevelId(), 1);
  world.duels->SetLevelId(5);
  // Levels run from 1 to the number of boards, so the one after 5 is 1 and not 0 or 6.
  world.duels->IncrementLevel();
  EXPECT_EQ(world.duels->LevelId(), 1);
  world.duels->IncrementLevel();
  EXPECT_EQ(world.duels->LevelId(), 2);
}

TEST(PlayerMultiplayerModelTest, TheChestCountsVictoriesThenCoolsDown) {
  struct Case {
    const char* name;
    const char* rows;
    int64_t now;
    int64_t availableAt;
  };
  const int64_t noon = Utc(2026, 1, 1, 12);
  // COOLDOWN adds seconds to the current time, while DAILY counts whole days from midnight. At
  // 23:30 one day therefore means half an hour, up to 2 January 00:00. Zero days gives the
  // midnight already passed, and NO_COOLDOWN gives 0, so in both cases the chest is available at
  // once.
  const Case cases[] = {
      {"COOLDOWN 3600", R"({"key": "chest_cooldown_type", "value": "COOLDOWN"},
                           {"key": "chest_cooldown_time", "value": 3600})",
       noon, noon + 3600},
      {"DAILY 1 day at 23:30", R"({"key": "chest_cooldown_type", "value": "DAILY"},
                                  {"key": "chest_cooldown_data", "value": 1})",
       Utc(2026, 1, 1, 23, 30), Utc(2026, 1, 2)},
      {"DAILY 0 days: already past", R"({"key": "chest_cooldown_type", "value": "DAILY"})",
       Utc(2026, 1, 1, 23, 30), Utc(2026, 1, 1)},
      {"NO_COOLDOWN", R"({"key": "chest_cooldown_type", "value": "NO_COOLDOWN"})", noon, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DuelWorld world(Globals(std::string(R"({"key": "victories_count_for_chest", "value": 3}, )") + c.rows));
    // The clock is set before the third victory, because consuming the token computes the time of
    // the next chest from it.
    world.SetTime(c.now);
    EXPECT_EQ(world.duels->IncrementVictories(), 1);
    EXPECT_EQ(world.duels->IncrementVictories(), 2);
    world.duels->SetHasVictoryToken(true);
    // Two victories were counted directly and the token adds the third, which reaches the
    // objective of 3. The call returns that 3 although the counter is set back to 0 in the same
    // step, so the value can't be read from the state afterwards.
    EXPECT_EQ(world.duels->ConsumeVictoryToken(), 3);
    EXPECT_FALSE(world.duels->HasVictoryToken());
    EXPECT_EQ(world.duels->VictoriesAchievedForChest(), 0);
    EXPECT_EQ(world.duels->VictoriesObjectiveForChest(), 3);
    EXPECT_EQ(world.duels->ChestAvailabilityTimestamp(), c.availableAt);
    // The chest is active once its timestamp lies strictly before the current time, which makes a
    // timestamp of 0 mean available.
    EXPECT_EQ(world.duels->IsChestActive(), c.availableAt < c.now);
  }
  DuelWorld world;
  world.duels->SetChestAvailabilityTimestamp(Utc(2026, 1, 1, 13));
  world.duels->ReduceTimestampChest(600);
  EXPECT_EQ(world.duels->ChestAvailabilityTimestamp(), Utc(2026, 1, 1, 13) - 600);
  // Takes away far more than remains: the timestamp stands at 12:50 on 1 January after the first
  // reduction and would drop below 0.
  world.duels->ReduceTimestampChest(Utc(2026, 1, 2));
  EXPECT_EQ(world.duels->ChestAvailabilityTimestamp(), 0) << "never below 0";
}

TEST(PlayerMultiplayerModelTest, ResultsCountGamesStreaksAndTokens) {
  DuelWorld world;
  struct Step {
    BoardResult result;
    bool chestCooling;
    int32_t streak;
    bool token;
  };
  // The steps build on each other in one state. A win while the chest cools down extends the
  // streak but earns no token. The next win with an active chest earns it, and the draw and the
  // quit after it reset the streak to 0 but leave the token in place.
  const Step steps[] = {{BoardResult::Success, true, 1, false},
                        {BoardResult::Success, false, 2, true},
                        {BoardResult::Draw, false, 0, true},
                        {BoardResult::Quit, false, 0, true}};
  int32_t games = 0;
  for (const auto& s : steps) {
    // A timestamp in 2027 lies ahead of the world's clock, so the chest is still cooling, while 0
    // makes it active.
    world.duels->SetChestAvailabilityTimestamp(s.chestCooling ? Utc(2027, 1, 1) : 0);
    world.duels->AddResult(s.result);
    EXPECT_EQ(world.duels->GameCount(), ++games);
    EXPECT_EQ(world.duels->WinStreak(), s.streak) << static_cast<int>(s.result);
    EXPECT_EQ(world.duels->HasVictoryToken(), s.token) << static_cast<int>(s.result);
  }
}

TEST(PlayerMultiplayerModelTest, BotIdentitiesCycleAndNoneLeavesTheCounterAtZero) {
  DuelWorld world(R"({"opponents": [{"name": "a"}, {"name": "b"}, {"name": "c"}]})");
  std::vector<int32_t> ids;
  // The id goes up by one and wraps at the number of opponents: with three of them it runs 1, 2,
  // 0, 1 from the initial 0.
  for (int i = 0; i < 4; ++i) {
    world.duels->IncrementBotId();
    ids.push_back(world.duels->BotId());
  }
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 0, 1}));

  DuelWorld none;
  ModelTest::ScopedLogCapture log;
  none.duels->SetBotId(5);
  // There is no number of opponents to wrap at, so the id of 5 goes back to 0 and one error is
  // logged instead of dividing by 0.
  none.duels->IncrementBotId();
  EXPECT_EQ(none.duels->BotId(), 0);
  EXPECT_EQ(log.log->Errors, std::vector<std::string>{MultiplayerModel::NoOpponentsText});
}

TEST(PlayerMultiplayerModelTest, TheBotsDifficultyFromPointsStreakAndHistory) {
  const std::string tuning =
      R"({"key": "max_trophies", "value": 1000}, {"key": "multi_start_level_trophy", "value": 10},
      {"key": "multi_min_timer_increment", "value": 1}, {"key": "multi_max_timer_increment", "value": 3},
      {"key": "max_penalized_level", "value": 700})";
  // The penalty row takes effect only from a streak of 2, so the first calculation below runs
  // without it.
  DuelWorld world(R"({"globals": [)" + tuning + R"(],
                      "streak_penalty": [{"streak": 2, "ai_trophy_increase": 500}]})");
  world.duels->MatchMakingPoints = 400;
  world.duels->SetCurrentGameData();
  // A reference, so each later SetCurrentGameData shows through it without being fetched again.
  const auto& game = world.duels->CurrentGame;
  EXPECT_TRUE(game.AllowTimeBoost);
  EXPECT_EQ(game.NonPenalizedTrophies, 400) << "no spread configured";
  EXPECT_EQ(game.CurrentAiTrophies, 400);
  // The starting level 10 shrinks with the share of the maximum trophies: 10 * (1 - 400/1000) = 6.
  // The timers are this level times the increments 1 and 3, which gives 6 and 18, so more points
  // mean a lower level and a faster bot.
  EXPECT_EQ(game.CurrentLevel, 6);
  EXPECT_FLOAT_EQ(game.MinTimer, 6);
  EXPECT_FLOAT_EQ(game.MaxTimer, 18);

  // A streak of 2 adds 500, capped at 700.
  world.duels->AddResult(BoardResult::Success);
  world.duels->AddResult(BoardResult::Success);
  world.duels->SetCurrentGameData();
  EXPECT_EQ(game.NonPenalizedTrophies, 400);
  // 400 + 500 would be 900, and the penalized limit cuts it to 700. The level follows from the cut
  // value: 10 * (1 - 700/1000) = 3. The value without the penalty is kept apart and stays 400.
  EXPECT_EQ(game.CurrentAiTrophies, 700);
  EXPECT_EQ(game.CurrentLevel, 3);
  // The limit applies to what the penalty adds, not to the points themselves: 5000 is above 700
  // and stays. The formula would then give a negative level, so the lower bound of 1 takes over.
  world.duels->MatchMakingPoints = 5000;
  world.duels->SetCurrentGameData();
  EXPECT_EQ(game.CurrentAiTrophies, 5000) << "never weaker than without the penalty";
  EXPECT_EQ(game.CurrentLevel, 1) << "at least 1";

  // Eleven opponents measured: still by level; twelve: the history's times, no boost.
  for (int i = 0; i < 11; ++i) world.duels->LogOpponentSpeed({2.f, 4.f});
  world.duels->SetCurrentGameData();
  EXPECT_TRUE(game.AllowTimeBoost);
  world.duels->LogOpponentSpeed({3.f});
  // An opponent without any measured time adds no entry. The count stays at 12, where an average
  // of 0 would have made the bot look faster than it is.
  world.duels->LogOpponentSpeed({});
  ASSERT_EQ(world.duels->OpponentAverageTime().size(), 12u);
  world.duels->SetCurrentGameData();
  EXPECT_FALSE(game.AllowTimeBoost);
  const float average = PlayerMultiplayerModel::ComputeAverageTime(world.duels->OpponentAverageTime());
  // The increments 1 and 3 are divided by their mean of 2, which gives the factors 0.5 and 1.5.
  // They now spread the timers round the measured average and no longer multiply a level.
  EXPECT_FLOAT_EQ(game.MinTimer, 0.5f * average);
  EXPECT_FLOAT_EQ(game.MaxTimer, 1.5f * average);
  // The history is full, so the new entry goes to the end and an old one has to make room for it.
  world.duels->LogOpponentSpeed({5.f});
  EXPECT_EQ(world.duels->OpponentAverageTime().size(), 12u) << "at most 12";
  EXPECT_FLOAT_EQ(world.duels->OpponentAverageTime().back(), 5.f);
}

TEST(PlayerMultiplayerModelTest, WeightedAverageAndDivisionsByZeroInTheConfiguration) {
  // Later entries weigh more: (1 * 2 + 2 * 4) / (1 + 2) = 10/3, where a plain average would give
  // 3. An empty list gives 0 and not a division by 0.
  EXPECT_NEAR(PlayerMultiplayerModel::ComputeAverageTime({2.f, 4.f}), 10.f / 3.f, 1e-6);
  EXPECT_EQ(PlayerMultiplayerModel::ComputeAverageTime({}), 0.f);

  // "max_trophies" 0: level 1 rather than a division by 0.
  DuelWorld noMaximum(Globals(R"({"key": "multi_start_level_trophy", "value": 10},
                                 {"key": "multi_min_timer_increment", "value": 2},
                                 {"key": "multi_max_timer_increment", "value": 4})"));
  // Even with points to compare, a maximum of 0 offers no share to compute. Level 1 makes the
  // timers equal to the increments themselves, 2 and 4.
  noMaximum.duels->MatchMakingPoints = 300;
  noMaximum.duels->SetCurrentGameData();
  EXPECT_EQ(noMaximum.duels->CurrentGame.CurrentLevel, 1);
  EXPECT_FLOAT_EQ(noMaximum.duels->CurrentGame.MinTimer, 2);
  EXPECT_FLOAT_EQ(noMaximum.duels->CurrentGame.MaxTimer, 4);

  // Increments summing to 0 with a full history: both timers the history's average.
  DuelWorld noIncrements(Globals(R"({"key": "max_trophies", "value": 1000})"));
  for (int i = 0; i < 12; ++i) noIncrements.duels->LogOpponentSpeed({2.f});
  noIncrements.duels->SetCurrentGameData();
  EXPECT_FLOAT_EQ(noIncrements.duels->CurrentGame.MinTimer, 2);
  EXPECT_FLOAT_EQ(noIncrements.duels->CurrentGame.MaxTimer, 2);
}

TEST(PlayerMultiplayerModelTest, SpreadStaysInItsRange) {
  DuelWorld world(Globals(R"({"key": "ai_trophy_difference_range", "value": 100},
                             {"key": "max_trophies", "value": 1000})"));
  world.duels->MatchMakingPoints = 30;
  for (int i = 0; i < 50; ++i) {
    // The clock moves before each calculation, so the fifty results don't all belong to the same
    // moment.
    world.clock->Advance(1);
    world.duels->SetCurrentGameData();
    // The range of 100 lies half on each side of the points: 30 - 50 would be -20 and is raised to
    // 0, and 30 + 50 = 80 is the bound that is never reached.
    EXPECT_GE(world.duels->CurrentGame.NonPenalizedTrophies, 0) << "never below 0";
    EXPECT_LT(world.duels->CurrentGame.NonPenalizedTrophies, 80);
  }
}

TEST(PlayerMultiplayerModelTest, TrophiesGrowTheWalletTheMaximumAndTheWeeks) {
  DuelWorld world("{}", 12, 20);
  // A best week of 10 lets the test tell both cases apart: the first 7 trophies stay below it, and
  // the 12 after the second gift go above it.
  world.duels->Weeks.TrophiesBestWeek = 10;
  // The wallet starts at 20, so 7 more make 27, and the maximum follows because 27 is a new high.
  // The weekly count starts from 0 and takes only the 7.
  world.duels->GiveTrophies(7, nullptr);
  EXPECT_EQ(world.player->Resources().Get("trophies"), 27);
  EXPECT_EQ(world.duels->MaxTrophies, 27);
  EXPECT_EQ(world.duels->Weeks.TrophiesCurrentWeek, 7) << "a new week";
  EXPECT_EQ(world.duels->Weeks.TrophiesBestWeek, 10);
  world.duels->GiveTrophies(5, nullptr);
  EXPECT_EQ(world.duels->Weeks.TrophiesCurrentWeek, 12) << "the same week";
  EXPECT_EQ(world.duels->Weeks.TrophiesBestWeek, 12);
  // Eight days after the first gifts, so a new week has begun whatever day the week starts on. The
  // current count starts again with 1, and the best week keeps its 12.
  world.SetTime(Utc(2026, 1, 9, 12));
  world.duels->GiveTrophies(1, nullptr);
  EXPECT_EQ(world.duels->Weeks.TrophiesCurrentWeek, 1);
  EXPECT_EQ(world.duels->Weeks.TrophiesBestWeek, 12);
}

TEST(PlayerMultiplayerModelTest, MilestonesAndTheUnlock) {
  const std::string table = R"({"globals": [{"key": "min_player_level", "value": 10}],
      "milestones": [{"id": 1, "trophies": 100}, {"id": 2, "trophies": 200}, {"id": 3, "trophies": 300}]})";
  // The player's level of 10 equals the configured minimum, which is enough for the unlock. The
  // world with level 9 below shows the other side of the limit.
  DuelWorld world(table, 10);
  EXPECT_TRUE(world.duels->IsMultiplayerUnlocked());
  world.duels->OnMilestoneClaimed(world.Config().MilestonesData()[0]);
  // Claims the third milestone and leaves the second open. The third counts as claimed, but the
  // next milestone is still 2 and the previous trophies stay at 100, because the run of claimed
  // ones ends at the gap.
  world.duels->OnMilestoneClaimed(world.Config().MilestonesData()[2]);
  EXPECT_TRUE(world.duels->IsMilestoneClaimed(world.Config().MilestonesData()[2]));
  EXPECT_FALSE(world.duels->IsMilestoneClaimed(world.Config().MilestonesData()[1]));
  ASSERT_NE(world.duels->GetNextMilestone(), nullptr);
  EXPECT_EQ(world.duels->GetNextMilestone()->Id, 2);
  EXPECT_EQ(world.duels->GetPreviousMilestoneTrophies(), 100);
  DuelWorld early(table, 9);
  EXPECT_FALSE(early.duels->IsMultiplayerUnlocked());
  EXPECT_FALSE(PlayerMultiplayerModel().IsMultiplayerUnlocked()) << "no game model";
}

}  // namespace

TEST(PlayerMultiplayerModelTest, ASavedMilestoneIdPastTheListReadsAsTheLastClaimed) {
  const std::string table = R"({"milestones": [{"id": 1, "trophies": 100}, {"id": 2, "trophies": 200},
                                              {"id": 3, "trophies": 300}]})";
  struct Case {
    const char* claimed;
    int32_t next;  // -1: none
    int32_t previousTrophies;
    bool lastClaimed;
    int errors;
  };
  // An id above the highest one reads as the last milestone, 3. So [1, 9] acts like 1 and 3: the
  // next is 2 and the previous trophies are 100. In [9, 12] both ids read as 3, which leaves
  // milestone 1 open. A negative id claims nothing and isn't logged.
  const Case cases[] = {
      {"[]", 1, 0, false, 0},
      {"[1, 2]", 3, 200, false, 0},
      {"[1, 2, 3]", -1, 300, true, 0},
      {"[1, 2, 9]", -1, 300, true, 1},
      {"[1, 9]", 2, 100, true, 1},
      {"[9, 12]", 1, 0, true, 1},
      {"[1, 2, 3, 4]", -1, 300, true, 1},
      {"[-5, 1]", 2, 100, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.claimed);
    DuelWorld world(table);
    // Covers the read and the lookups after it, so the single line is checked over all of them and
    // not only over the first use of the id.
    ModelTest::ScopedLogCapture log;
    world.duels->Read(*Json(std::string(R"({"multiplayer": {"milestones_claimed": )") + c.claimed + "}}"));
    const auto* next = world.duels->GetNextMilestone();
    EXPECT_EQ(next ? next->Id : -1, c.next);
    EXPECT_EQ(world.duels->GetPreviousMilestoneTrophies(), c.previousTrophies);
    EXPECT_EQ(world.duels->IsMilestoneClaimed(world.Config().MilestonesData()[2]), c.lastClaimed);
    // When the next milestone is 2, that milestone must not count as claimed at the same time. The
    // cases with another next milestone pass this line without a check.
    EXPECT_FALSE(world.duels->IsMilestoneClaimed(world.Config().MilestonesData()[1]) && c.next == 2);
    EXPECT_EQ(static_cast<int>(log.log->Errors.size()), c.errors) << "one line however many ids";
    // The ids are written back as saved: a table that gets its rows back pays none of them again.
    std::string saved = std::string("\"milestones_claimed\":") + c.claimed;
    // The serializer writes lists without spaces, so those in the text of the case are removed
    // before searching: "[1, 2, 9]" becomes "[1,2,9]".
    std::erase(saved, ' ');
    EXPECT_NE(Written(*world.duels).find(saved), std::string::npos) << Written(*world.duels);
  }
}
