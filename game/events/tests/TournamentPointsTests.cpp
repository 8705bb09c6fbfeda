// Tournament points of a level: the rules apart from the board, and the report of a won level.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/server-sync/FakeCommandQueue.hpp"
#include "game/events/PlayerEventTournamentModel.hpp"
#include "game/events/TournamentPoints.hpp"
#include "game/events/TournamentScoreReport.hpp"
#include "game/events/UpdateTournamentPointsCommand.hpp"
#include "game/events/tests/EventsTestSupport.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/SavedLevelModel.hpp"

namespace {

using ResourceType = QPResourcesUtils::ResourceType;

// The expected splits pin one rule: at most ten icons, each worth the total divided by ten and
// rounded down, with the last one taking what is left over. For 25 that is nine icons of 2 and a
// last one of 25 - 18 = 7. Totals up to ten give one icon per point, and zero or a negative total
// gives no icons.
TEST(TournamentPointsRules, TheIconSplitAndTheCounterBetweenFlights) {
  struct Case {
    int64_t total;
    std::vector<int64_t> icons;
  };
  // 10 and 11 sit on either side of the limit: ten points still fly singly, while the eleventh
  // adds no icon and makes the last one worth 2.
  const Case cases[] = {
      {25, {2, 2, 2, 2, 2, 2, 2, 2, 2, 7}},
      {3, {1, 1, 1}},
      {10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {11, {1, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
      {1, {1}},
      {0, {}},
      {-4, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    EXPECT_EQ(TournamentPoints::IconSplit(c.total), c.icons);
  }
  // The counter shows what is still to fly after each icon.
  std::vector<int64_t> counter;
  // The subtraction inside push_back both updates the remainder and yields the value stored, so
  // the list starts at 25 - 2 = 23. After nine icons 7 points are left, and the last icon has to
  // bring the counter to exactly 0.
  int64_t left = 25;
  for (int64_t points : TournamentPoints::IconSplit(25)) counter.push_back(left -= points);
  EXPECT_EQ(counter, (std::vector<int64_t>{23, 21, 19, 17, 15, 13, 11, 9, 7, 0}));
  // A huge total still flies as ten icons that add up.
  const int64_t huge = std::numeric_limits<int64_t>::max();
  // The sum only just fits: it reaches the int64 maximum with the last icon. Nine icons carry
  // 922337203685477580 points each and the last carries 7 more than that, so a split that added up
  // to more would overflow here.
  int64_t sum = 0;
  const auto split = TournamentPoints::IconSplit(huge);
  for (int64_t points : split) sum += points;
  EXPECT_EQ(split.size(), 10u);
  EXPECT_EQ(sum, huge);
}

TEST(TournamentPointsRules, MiddleTileAndShownPositions) {
  // The index counts from zero and equals the tile count halved and rounded down. With an even
  // count there are two middle tiles and the later one is taken: 4 / 2 = 2, the third tile.
  EXPECT_EQ(TournamentPoints::MiddleTileIndex(5), 2u) << "the third of five";
  EXPECT_EQ(TournamentPoints::MiddleTileIndex(4), 2u) << "the third of four";
  EXPECT_EQ(TournamentPoints::MiddleTileIndex(3), 1u);
  struct Case {
    double position;
    int32_t shown;
  };
  // Halves go to the even neighbour, so 2.5 shows 2 but 3.5 shows 4, and -2.5 shows -2 where
  // rounding away from zero would give -3. A position too large for int32 is held at the maximum
  // and NaN becomes 0, as neither can be converted to an integer directly with a defined result.
  const Case cases[] = {{2.5, 2},         {3.5, 4},   {4.4, 4},
                        {4.6, 5},         {-2.5, -2}, {1e12, std::numeric_limits<int32_t>::max()},
                        {std::nan(""), 0}};
  for (const Case& c : cases) EXPECT_EQ(TournamentPoints::ShownPosition(c.position), c.shown) << c.position;
  // No increment exists while either position is unknown, and none for 0 points, which would be
  // the divisor. The empty optional keeps these cases apart from a real increment of zero.
  EXPECT_FALSE(TournamentPoints::PositionIncrement(std::nullopt, 3.f, 5));
  EXPECT_FALSE(TournamentPoints::PositionIncrement(8.f, std::nullopt, 5));
  EXPECT_FALSE(TournamentPoints::PositionIncrement(8.f, 3.f, 0));
  // The result is (new - last) / points = (3 - 8) / 25, negative because climbing the ranking
  // lowers the position number. The comparison is tight enough that a quotient worked out in float
  // would fail it.
  EXPECT_DOUBLE_EQ(*TournamentPoints::PositionIncrement(8.f, 3.f, 25), -0.2);
  // Ten icons of 25 points move the shown position 10 x (3 - 8) / 25 = -2: from 8 to 6, short of 3.
  double shown = 8.0;
  // The increment is per point but is added once per icon, hence ten steps and not 25. Adding -0.2
  // repeatedly may drift slightly from 6.0, which the rounding in ShownPosition absorbs.
  for (size_t i = 0; i < TournamentPoints::IconSplit(25).size(); ++i) shown += -0.2;
  EXPECT_EQ(TournamentPoints::ShownPosition(shown), 6);
}

// Puts one running tournament, "run", into the calendar, begun 10 seconds before kNow and ending
// 100 seconds after it. The tests vary the player's records, saved level and points around it.
class TournamentLevelTest : public EventsTest::EventsWorld {
 protected:
  // The tournament member is declared at the end of the class, but its initialiser still runs
  // before this body, so it can be used here.
  TournamentLevelTest() {
    game->Parse(EventsTest::Json("{}"));
    tournament->EventId = "run";
    game->EventsModel()->AddEvent(tournament);
  }
  // Takes the bare JSON objects of the list, comma separated and without brackets, and wraps them
  // in the layout that the records are read from.
  void Records(const std::string& list) {
    records->Read(*EventsTest::Json(R"({"events": {"player_events": [)" + list + "]}}")->AsDic());
  }
  PlayerModel& Player() { return *game->Player(); }
  int64_t Points(ResourceType type) { return QPResourcesUtils::GetResource(&Player(), type); }

  std::shared_ptr<TournamentEventModel> tournament =
      std::make_shared<TournamentEventModel>(kNow - 10, kNow + 100);
};

TEST_F(TournamentLevelTest, WhichLevelsJoinTheTournament) {
  EXPECT_TRUE(TournamentPoints::CanJoin(Player(), *game->EventsModel(), *tournament, kNow));
  // Another object with the same identifier is not the handler's tournament.
  TournamentEventModel lookalike(kNow - 10, kNow + 100);
  // With the times and the identifier equal, only the object's identity can make CanJoin refuse
  // this one.
  lookalike.EventId = "run";
  EXPECT_FALSE(TournamentPoints::CanJoin(Player(), *game->EventsModel(), lookalike, kNow));

  struct Case {
    const char* name;
    std::string records;
    bool joins;
  };
  // A record blocks joining only if it is an unrewarded tournament record, belongs to another
  // tournament and ended strictly before now. So kNow - 1 blocks and kNow does not, and the "run"
  // record passes in spite of its end at 1.
  const Case cases[] = {
      {"an unsettled finished tournament blocks points",
       R"({"event_id": "old", "type": "TOURNAMENT", "rewarded": false, "end_timestamp": )" +
           std::to_string(kNow - 1) + "}",
       false},
      {"a settled one does not",
       R"({"event_id": "old", "type": "TOURNAMENT", "rewarded": true, "end_timestamp": 1})", true},
      {"one ending now is not over yet",
       R"({"event_id": "old", "type": "TOURNAMENT", "rewarded": false, "end_timestamp": )" +
           std::to_string(kNow) + "}",
       true},
      {"the running tournament's own record",
       R"({"event_id": "run", "type": "TOURNAMENT", "rewarded": false, "end_timestamp": 1})", true},
      {"level records are passed over", R"({"event_id": "lv", "type": "LEVELS", "rewarded": false})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Records(c.records);
    EXPECT_EQ(TournamentPoints::CanJoin(Player(), *game->EventsModel(), *tournament, kNow), c.joins);
  }
}

TEST_F(TournamentLevelTest, ALevelStartedBeforeTheStartEarnsNothing) {
  auto coming = std::make_shared<TournamentEventModel>(kNow + 60, kNow + 600);
  coming->EventId = "coming";
  // A separate, empty calendar keeps the running "run" out, so the refusal has to come from the
  // start still being 60 seconds away.
  auto events = Events(R"({"events": {}})");
  events->AddEvent(coming);
  EXPECT_FALSE(TournamentPoints::CanJoin(Player(), *events, *coming, kNow));
}

TEST_F(TournamentLevelTest, NewLevelsStartFromZeroResumedOnesKeepTheirPoints) {
  struct Case {
    const char* name;
    bool modeSaves;
    bool saved;
    bool newlyCreated;
    int64_t after;
  };
  // The points go back to 0 only when three things hold together: the mode saves its levels, a
  // saved level exists and it is newly created. Each later row breaks one of them and must keep
  // the 6.
  const Case cases[] = {
      {"a newly created level", true, true, true, 0},
      {"a resumed level", true, true, false, 6},
      {"no saved level", true, false, false, 6},
      {"a mode that saves nothing", false, true, true, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again on each pass, because the first row empties the counter.
    QPResourcesUtils::SetResource(Player(), ResourceType::CURRENT_LEVEL_EVENT_POINTS, 6);
    std::shared_ptr<SavedLevelModel> saved;
    if (c.saved) {
      saved = std::make_shared<SavedLevelModel>(3, 0, 4, 4, 0, 0, 0);
      saved->NewlyCreated = c.newlyCreated;
    }
    // For the row without a saved level this passes null, which also removes the level left by the
    // row before.
    Player().SetSavedLevel(saved);
    TournamentPoints::ResetLevelPointsForNewLevel(Player(), c.modeSaves);
    EXPECT_EQ(Points(ResourceType::CURRENT_LEVEL_EVENT_POINTS), c.after);
  }
}

TEST_F(TournamentLevelTest, TheTutorialOpensAtTheFirstLevelOfEachTournament) {
  // The first call for a tournament returns true and leaves its record marked as discovered; the
  // mark makes the second call return false.
  EXPECT_TRUE(TournamentPoints::DiscoverRecord(Player(), *tournament));
  EXPECT_FALSE(TournamentPoints::DiscoverRecord(Player(), *tournament));
  auto record =
      std::dynamic_pointer_cast<PlayerEventTournamentModel>(records->GetPlayerEventModel(*tournament));
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->Discovered);
  // This tournament is never added to the calendar, so the answer rests on its own record alone,
  // and the mark on "run" does not carry over.
  auto next = std::make_shared<TournamentEventModel>(kNow - 10, kNow + 100);
  next->EventId = "next";
  EXPECT_TRUE(TournamentPoints::DiscoverRecord(Player(), *next));
}

TEST_F(TournamentLevelTest, AWonLevelAddsItsPointsToTheScore) {
  QPResourcesUtils::SetResource(Player(), ResourceType::EVENT_POINTS, 4);
  // Seven board words and two bonus words, each point landed on the counter.
  for (int i = 0; i < 9; ++i)
    QPResourcesUtils::ModifyResource(Player(), ResourceType::CURRENT_LEVEL_EVENT_POINTS, 1, false);
  // Banking moves the level's points into the score and empties the counter. Amount is the gain,
  // 9, and NewScore is the total, 4 + 9 = 13.
  const auto banked = TournamentPoints::BankLevelPoints(Player());
  EXPECT_EQ(banked.Amount, 9);
  EXPECT_EQ(banked.NewScore, 13);
  EXPECT_EQ(Points(ResourceType::EVENT_POINTS), 13);
  EXPECT_EQ(Points(ResourceType::CURRENT_LEVEL_EVENT_POINTS), 0);
  // With the counter already at 0, banking again adds nothing, so the same level cannot be counted
  // twice.
  const auto nothing = TournamentPoints::BankLevelPoints(Player());
  EXPECT_EQ(nothing.Amount, 0);
  EXPECT_EQ(nothing.NewScore, 13);
}

// A loader that answers when the test says so.
class FakeRankingLoader : public IEventsRankingLoader {
 public:
  // Only the callback is kept; nothing is answered until the test calls Answer, which lets it
  // choose the order of the replies.
  void Load(Callback callback) override {
    ++Loads;
    Pending = std::move(callback);
  }
  // Dropping the callback turns a later Answer into a no-op, as for a load that was cancelled.
  void Stop() override { Pending = nullptr; }
  // The callback is moved out and Pending cleared before the call, so each load is answered at
  // most once and the callback may stop or restart this loader while it runs.
  void Answer(int32_t position) {
    auto callback = std::move(Pending);
    Pending = nullptr;
    EventsRankingData data;
    data.PlayerPosition = position;
    if (callback) callback(data);
  }
  Callback Pending;
  int Loads = 0;
};

// The report gets its loaders from a factory that also stores them here in the order of creation.
// Tests find them by index: the first report's old position uses 0, and its new position uses 1
// once the command has answered.
class ScoreReportTest : public ::testing::Test {
 protected:
  TournamentScoreReport::LoaderFactory Factory() {
    return [this] {
      loaders.push_back(std::make_shared<FakeRankingLoader>());
      return loaders.back();
    };
  }
  // Answers a queued command without an error. The command stays in the list, so later indexes do
  // not shift.
  void AnswerCommand(size_t index = 0) {
    ASSERT_LT(index, queue->Commands.size());
    queue->Commands[index].Callback(nullptr, std::nullopt);
  }

  std::shared_ptr<Lanternfold::ServerSync::FakeCommandQueue> queue =
      std::make_shared<Lanternfold::ServerSync::FakeCommandQueue>();
  std::vector<std::shared_ptr<FakeRankingLoader>> loaders;
};

TEST_F(ScoreReportTest, TheNewTotalIsQueuedAndSentAtOnce) {
  for (int64_t points : {9, 0}) {
    SCOPED_TRACE(points);
    // The queue is shared by both passes, so its commands and flush count are cleared for the
    // checks on exactly one of each.
    queue->Commands.clear();
    queue->FlushCalls = 0;
    TournamentScoreReport report(queue, Factory());
    report.Report(points, 40 + points, "t-7");
    ASSERT_EQ(queue->Commands.size(), 1u) << "0 points still report the unchanged total";
    const auto& cmd = *queue->Commands[0].Cmd;
    EXPECT_EQ(cmd.Name(), "tournament.score.update");
    EXPECT_FALSE(cmd.Unique());
    EXPECT_FALSE(cmd.Atomic());
    const auto args = cmd.Arguments()->AsDic();
    EXPECT_EQ(args->GetValue("tournament_id")->ToString(), "t-7");
    EXPECT_EQ(args->GetValue("score")->ToLong(), 40 + points) << "the total, not the difference";
    EXPECT_EQ(queue->FlushCalls, 1);
    EXPECT_EQ(report.PointsGiven(), points);
  }
}

TEST_F(ScoreReportTest, OldAndNewPositionsWhateverOrderTheAnswersCome) {
  struct Case {
    const char* name;
    bool commandAnswersFirst;
  };
  for (const Case c : {Case{"ranking first", false}, Case{"command first", true}}) {
    SCOPED_TRACE(c.name);
    // Cleared so that indexes 0 and 1 mean this pass's loaders again.
    loaders.clear();
    queue->Commands.clear();
    TournamentScoreReport report(queue, Factory());
    report.Report(5, 20, "t");
    // The old position is asked for before the command has answered, while the new one has to wait
    // for that answer.
    ASSERT_EQ(loaders.size(), 1u);
    if (c.commandAnswersFirst) {
      AnswerCommand();
      ASSERT_EQ(loaders.size(), 2u) << "the new position has its own loader";
      // The new position arrives before the old one here. Each must land in its own field, told
      // apart by its loader and not by the order of arrival.
      loaders[1]->Answer(3);
      loaders[0]->Answer(8);
    } else {
      loaders[0]->Answer(8);
      EXPECT_FALSE(report.NewPosition());
      AnswerCommand();
      ASSERT_EQ(loaders.size(), 2u);
      loaders[1]->Answer(3);
    }
    ASSERT_TRUE(report.LastPosition());
    ASSERT_TRUE(report.NewPosition());
    EXPECT_EQ(*report.LastPosition(), 8.f);
    EXPECT_EQ(*report.NewPosition(), 3.f);
  }
}

TEST_F(ScoreReportTest, FailuresAndLateAnswers) {
  {
    // A failed command still asks for the new position; a failed load leaves it unknown.
    TournamentScoreReport report(queue, Factory());
    report.Report(5, 20, "t");
    queue->Commands[0].Callback(nullptr, Lanternfold::Base::Error("timeout"));
    ASSERT_EQ(loaders.size(), 2u);
    EXPECT_FALSE(report.LastPosition());
    EXPECT_FALSE(report.NewPosition());
    // A second report forgets the first one's answers still to come.
    report.Report(2, 22, "t");
    // Loader 1 belonged to the first report's new position, and the second report has since added
    // loader 2. An answer of 4 let through here would show an outdated position as the new one.
    loaders[1]->Answer(4);
    EXPECT_FALSE(report.NewPosition());
    // Command 0 is the first report's. If its answer still counted, it would create a fourth
    // loader.
    AnswerCommand(0);
    EXPECT_EQ(loaders.size(), 3u) << "only the second report's loaders";
  }
  // The report gone first: the command's late answer reaches nothing.
  AnswerCommand(1);
  EXPECT_EQ(loaders.size(), 3u);
  // Without a command queue nothing is sent and no second load is made.
  loaders.clear();
  TournamentScoreReport offline(nullptr, Factory());
  // The old position is still loaded without a queue, since it does not depend on the command. The
  // second load is started by the command's answer, which never comes.
  offline.Report(5, 20, "t");
  EXPECT_EQ(loaders.size(), 1u);
  loaders[0]->Answer(6);
  EXPECT_EQ(*offline.LastPosition(), 6.f);
}

}  // namespace
