// The lives services: the empty manager of this build, the configuration, the tracking, the saved
// refill time and the full refilling manager on a fake clock.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrSerializer.hpp"
#include "game/map/LivesManagerEmpty.hpp"
#include "game/map/LivesModelParser.hpp"
#include "game/map/tests/LivesTestSupport.hpp"
#include "game/model/ResourcesCost.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"

namespace {

using namespace LivesTest;
using Events = std::vector<std::pair<int64_t, std::string>>;

// Adds nothing to the tracking data, because the tracking test compares only the address of the
// board that an event carries.
class FakeBoardInfo : public IBoardTrackingInfoHelper {
 public:
  void FillGameTrackingInformation(Lanternfold::Attributes::AttrDic&) override {}
};

TEST(LivesManagerEmptyTest, FiveOfFiveWhateverHappens) {
  LivesManagerEmpty lives;
  int updates = 0;
  lives.OnLivesUpdated().Add(Engyn::Action<>::Keyed("count", [&] { ++updates; }));
  // Twenty rounds ask for 80 lives to be taken and for both counts to be set to 0, far more than
  // five lives could bear. The checks after the loop would show any of it that had been stored.
  for (int i = 0; i < 20; ++i) {
    lives.SubtractLive(LivesChangeSource::FailLevel);
    lives.SubtractLives(3, LivesChangeSource::QuitLevel);
    lives.SetLives(0);
    lives.SetMaxLives(0);
  }
  lives.AddLives(4, LivesChangeSource::Test);
  lives.FillLives(LivesChangeSource::GoldPurchase);
  EXPECT_EQ(lives.CurrentLives(), 5);
  EXPECT_EQ(lives.MaxLives(), 5);
  EXPECT_TRUE(lives.CanPlay());
  // The time values are constants too: a period of 1 second, nothing remaining and no next refill.
  EXPECT_EQ(lives.SecondsToRefill(), 1);
  EXPECT_EQ(lives.RemainingSecondsToRefill(), 0);
  EXPECT_EQ(lives.NextRefillTimestamp(), 0);
  // The changes are not merely undone: listeners are not called for them either.
  EXPECT_EQ(updates, 0);
}

TEST(LivesConfigProviderTest, TheGlobalsAreCheckedAndClampedWhenTheGameHasLoaded) {
  struct Case {
    const char* globals;
    int64_t max;
    int64_t refill;
    ResourcePool cost;
    // Compared as a whole list, so both a missing and an additional error fail the case, and the
    // order must be maximum, time, cost.
    std::vector<std::string> errors;
  };
  const std::string maxError = LivesConfigProvider::MaxLivesErrorText;
  const std::string timeError = LivesConfigProvider::RefillTimeErrorText;
  const std::string costError = LivesConfigProvider::RefillCostErrorText;
  // A maximum or refill time below 1 becomes 1, as 0 and -5 do here, and a missing one ends up at
  // 1 as well. A cost that is empty, absent or not an object, such as 250, becomes 1000 gold. Each
  // correction logs its own error and leaves the valid values alone.
  const Case cases[] = {
      {R"({"lives_max_amount": 7, "lives_refill_time_seconds": 600, "lives_refill_cost": {"gold": 300}})",
       7,
       600,
       {{"gold", 300}},
       {}},
      {R"({"lives_max_amount": 0, "lives_refill_time_seconds": 600, "lives_refill_cost": {"star": 2}})",
       1,
       600,
       {{"star", 2}},
       {maxError}},
      {R"({"lives_max_amount": 5, "lives_refill_time_seconds": -5, "lives_refill_cost": {"gold": 1}})",
       5,
       1,
       {{"gold", 1}},
       {timeError}},
      {R"({"lives_max_amount": 5, "lives_refill_time_seconds": 60, "lives_refill_cost": {}})",
       5,
       60,
       {{"gold", 1000}},
       {costError}},
      {R"({"lives_max_amount": 5, "lives_refill_time_seconds": 60})", 5, 60, {{"gold", 1000}}, {costError}},
      {R"({"lives_max_amount": 5, "lives_refill_time_seconds": 60, "lives_refill_cost": 250})",
       5,
       60,
       {{"gold", 1000}},
       {costError}},
      {R"({})", 1, 1, {{"gold", 1000}}, {maxError, timeError, costError}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.globals);
    ModelTest::ScopedLogCapture log;
    // New events for each case, so the trigger reaches this case's provider and not one from an
    // earlier round.
    auto events = std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();
    LivesConfigProvider provider(Config(c.globals), events);
    events->TriggerGameWasLoaded();
    EXPECT_EQ(provider.MaxLivesConfig(), c.max);
    EXPECT_EQ(provider.SecondsToRefillConfig(), c.refill);
    // Asserted, not just expected, because the following check reads through the pointer.
    ASSERT_TRUE(provider.RefillCost());
    EXPECT_EQ(provider.RefillCost()->CostPool, c.cost) << provider.RefillCost()->ToString();
    EXPECT_EQ(log.log->Errors, c.errors);
  }
}

TEST(LivesConfigProviderTest, ItReadsBeforeTheManagerStarts) {
  auto events = std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();
  std::shared_ptr<LivesConfigProvider> provider;
  // Differs from both the unread value 1 and the configured 4, so a probe that did not run cannot
  // pass for either.
  int64_t seen = -1;
  // Added first, at the manager's priority: the provider's higher one still runs before it.
  events->GameWasLoaded().Add(LivesManager::kGameWasLoadedPriority,
                              Engyn::Action<>::Keyed("probe", [&] { seen = provider->MaxLivesConfig(); }));
  // Subscribes after the probe. If the order of adding decided, the probe would run first and see
  // 1; it sees 4 because priority decides. The probe holds the variable by reference, so it finds
  // the provider assigned here.
  provider = std::make_shared<LivesConfigProvider>(Config(R"({"lives_max_amount": 4})"), events);
  EXPECT_EQ(provider->MaxLivesConfig(), 1) << "not read before the game has loaded";
  // The refill time and the cost are absent from this configuration, so loading logs errors for
  // them, and the capture takes them in.
  ModelTest::ScopedLogCapture log;
  events->TriggerGameWasLoaded();
  EXPECT_EQ(seen, 4);
}

TEST(LivesTrackingTest, ChangesAreEconomyEventsOfLivesWithTheSourcesName) {
  struct Case {
    LivesChangeSource source;
    const char* name;
  };
  const Case cases[] = {{LivesChangeSource::Unknown, "unknown"},
                        {LivesChangeSource::Test, "test"},
                        {LivesChangeSource::AdminPanel, "admin_panel"},
                        {LivesChangeSource::AutoRefill, "auto_refill"},
                        {LivesChangeSource::GoldPurchase, "gold_purchase"},
                        {LivesChangeSource::QuitLevel, "quit_level"},
                        {LivesChangeSource::FailLevel, "fail_level"}};
  for (const auto& c : cases) EXPECT_EQ(TrackingNames::GetTrackingString(c.source), c.name);
  // The text overload makes lower-case names with underscores and keeps a run of capitals
  // together: \"GOLD\" stays one word, and \"NoADs\" splits once, before \"ADs\".
  EXPECT_EQ(TrackingNames::GetTrackingString(std::string_view("GOLD")), "gold");
  EXPECT_EQ(TrackingNames::GetTrackingString(std::string_view("NoADs")), "no_ads");

  LivesWorld world;
  world.livesTracking->TrackLivesChange(0, LivesChangeSource::FailLevel);
  EXPECT_TRUE(world.tracked.empty()) << "nothing for no change";
  world.livesTracking->TrackLivesChange(-1, LivesChangeSource::FailLevel);
  ASSERT_EQ(world.tracked.size(), 1u);
  // A reference into the vector of events. Further tracking can make that vector grow and move, so
  // it must not be used after the next tracked change; the later checks index the vector again.
  const auto& d = world.tracked[0];
  EXPECT_EQ(d.ResourceType, QPResourcesUtils::ResourceType::LIVE);
  EXPECT_EQ(d.Resource, "lives");
  EXPECT_EQ(d.Amount, -1);
  EXPECT_EQ(d.Category, "fail_level");
  EXPECT_EQ(d.Subcategory, "");
  EXPECT_EQ(d.ItemReference, "");
  EXPECT_EQ(d.BaseBoard, nullptr);

  // The board in play is the events' source until it is cleared or destroyed.
  auto board = std::make_shared<FakeBoardInfo>();
  world.livesTracking->SetBoardTracker(board);
  world.livesTracking->TrackLivesChange(2, LivesChangeSource::GoldPurchase);
  ASSERT_EQ(world.tracked.size(), 2u);
  EXPECT_EQ(world.tracked[1].BaseBoard, board.get());
  // The test holds the one strong reference, so this destroys the board. If the tracking manager
  // kept it alive, the next event would still carry its address instead of null.
  board.reset();
  world.livesTracking->TrackLivesChange(1, LivesChangeSource::AutoRefill);
  ASSERT_EQ(world.tracked.size(), 3u);
  EXPECT_EQ(world.tracked[2].BaseBoard, nullptr);
}

TEST(LivesModelTest, TheSectionKeepsTheRefillTimeAndWhatItDoesNotKnow) {
  using namespace Lanternfold::Attributes;
  // The text must be a JSON object, since the result of AsDic is used without a check.
  auto read = [](const char* json) {
    return LivesModelParser().Deserialize(*JsonAttrParser().ParseString(json)->AsDic());
  };
  auto text = [](const LivesModel& m) {
    return JsonAttrSerializer().SerializeString(LivesModelParser().Serialize(m));
  };
  EXPECT_EQ(read("{}")->LastRefillTimestamp(), 0);
  EXPECT_EQ(text(*read("{}")), R"({"last_refill_ts":0})");
  // The unknown entry must survive a read, a change and a write. The comparison is of exact text,
  // so the order counts as well: the refill time comes first and the kept entries follow it.
  auto model = read(R"({"last_refill_ts": 1767225600, "extra": [1]})");
  EXPECT_EQ(model->LastRefillTimestamp(), 1767225600);
  model->SetLastRefillTimestamp(1767229200);
  EXPECT_EQ(text(*model), R"({"last_refill_ts":1767229200,"extra":[1]})");
  EXPECT_EQ(text(LivesModel()), R"({"last_refill_ts":0})");
}

TEST(LivesManagerTest, LoadingRefillsWhatTheTimeGaveAndMovesTheTimestampByTheRefills) {
  // 4000 seconds hold two whole periods of 1800, which bring 3 lives to 5 in a single event of 2.
  // The timestamp moves by 2 x 1800 = 3600 and not to now, so the 400 seconds left over still
  // count and the next refill is 1800 - 400 = 1400 seconds away.
  LivesWorld world(3, 4000);
  const int64_t start = world.livesModel->LastRefillTimestamp();
  auto manager = world.MakeManager();
  world.appEvents->TriggerGameWasLoaded();
  EXPECT_EQ(world.Lives(), 5);
  EXPECT_EQ(world.LivesEvents(), (Events{{2, "auto_refill"}}));
  EXPECT_EQ(world.livesModel->LastRefillTimestamp(), start + 3600);
  EXPECT_EQ(manager->NextRefillTimestamp() - LivesWorld::Now(), 1400);
  EXPECT_EQ(manager->MaxLives(), 5);
  EXPECT_EQ(manager->SecondsToRefill(), 1800);
  EXPECT_TRUE(manager->CanPlay());
  // Loading registers the manager with the scheduler once. Without that entry a tick would not
  // reach it.
  EXPECT_EQ(world.scheduler->Calls, (std::vector<std::string>{"add"}));
  ASSERT_EQ(world.scheduler->Registered.size(), 1u);
  EXPECT_EQ(world.scheduler->Registered.begin()->second.Mode,
            Lanternfold::Utils::UpdateableTimeMode::GameTimeUnscaled);
  EXPECT_EQ(world.scheduler->Registered.begin()->second.Interval, 0.f);
}

TEST(LivesManagerTest, OneLifeAtATimeUpToTheMaximum) {
  // 100 seconds of the period have already passed, so 1700 remain. Advancing by 1699 leaves one
  // second and no refill, which pins the exact boundary.
  LivesWorld world(1, 100);
  auto manager = world.MakeManager();
  world.appEvents->TriggerGameWasLoaded();
  EXPECT_EQ(world.Lives(), 1);
  world.scheduler->Tick();
  EXPECT_EQ(manager->RemainingSecondsToRefill(), 1700);
  world.Advance(1699);
  world.scheduler->Tick();
  EXPECT_EQ(world.Lives(), 1);
  EXPECT_EQ(manager->RemainingSecondsToRefill(), 1);
  world.Advance(1);
  world.scheduler->Tick();
  EXPECT_EQ(world.Lives(), 2) << "the tick that reaches 0 refills";
  // The refill moved the timestamp by one period, which is exactly now, so this tick shows a full
  // period again.
  world.scheduler->Tick();
  EXPECT_EQ(manager->RemainingSecondsToRefill(), 1800);
  // Ten periods pass but only three lives are missing, so the refill is cut to 3 and recorded as
  // one event.
  world.Advance(1800.0 * 10);
  world.scheduler->Tick();
  EXPECT_EQ(world.Lives(), 5) << "never past the maximum";
  EXPECT_EQ(world.LivesEvents(), (Events{{1, "auto_refill"}, {3, "auto_refill"}}));
}

TEST(LivesManagerTest, FullLivesKeepAnOldTimestampUntilALifeIsLost) {
  // The old time is worth 55 whole periods. If it still counted after a loss, the next tick would
  // give the life straight back.
  LivesWorld world(5, 100000);
  const int64_t old = world.livesModel->LastRefillTimestamp();
  auto manager = world.MakeManager();
  int updates = 0;
  manager->OnLivesUpdated().Add(Engyn::Action<>::Keyed("count", [&] { ++updates; }));
  world.appEvents->TriggerGameWasLoaded();
  for (int i = 0; i < 3; ++i) world.scheduler->Tick();
  EXPECT_EQ(world.Lives(), 5);
  EXPECT_TRUE(world.LivesEvents().empty());
  EXPECT_EQ(world.livesModel->LastRefillTimestamp(), old);

  world.Advance(10);
  manager->SubtractLive(LivesChangeSource::FailLevel);
  EXPECT_EQ(world.Lives(), 4);
  // Going from full to 4 is what sets the timestamp to now; until then ticks leave it untouched.
  EXPECT_EQ(world.livesModel->LastRefillTimestamp(), LivesWorld::Now()) << "the timer restarts from now";
  EXPECT_EQ(manager->RemainingSecondsToRefill(), 1800);
  // The remembered count already follows the change, so it shows 4 and not the 5 from before the
  // loss.
  EXPECT_EQ(manager->OldCurrentLives(), 4);
  EXPECT_EQ(manager->OldMaxLives(), 5);
  EXPECT_EQ(updates, 1);
  world.scheduler->Tick();
  EXPECT_EQ(world.Lives(), 4) << "no refill from the old time";
  // A second loss while not full keeps the running timer.
  world.Advance(600);
  // Going from 4 to 3 does not restart anything: the timestamp stays 600 seconds back, so 1200 of
  // the 1800 seconds are left.
  manager->SubtractLive(LivesChangeSource::FailLevel);
  EXPECT_EQ(world.livesModel->LastRefillTimestamp(), LivesWorld::Now() - 600);
  EXPECT_EQ(world.LivesEvents(), (Events{{-1, "fail_level"}, {-1, "fail_level"}}));
}

TEST(LivesManagerTest, LivesFilledAtLoadingCountAsFullWhenOneIsLost) {
  // The wallet holds 4 when the manager is made and 5 after loading. The loss has to be measured
  // against the 5: taken as a loss below the maximum, it would keep the running timer instead of
  // starting a full period.
  LivesWorld world(4, 100000);
  auto manager = world.MakeManager();
  world.appEvents->TriggerGameWasLoaded();
  ASSERT_EQ(world.Lives(), 5);
  manager->SubtractLive(LivesChangeSource::FailLevel);
  world.scheduler->Tick();
  EXPECT_EQ(world.Lives(), 4) << "the lost life comes back after the refill time, not at once";
  EXPECT_EQ(manager->RemainingSecondsToRefill(), 1800);
}

TEST(LivesManagerTest, ChangesOfTheLives) {
  LivesWorld world(1, 0);
  auto manager = world.MakeManager();
  world.appEvents->TriggerGameWasLoaded();
  // Three are asked for and one is there, so the count stops at 0 and the event records the real
  // change of -1. The next loss, at 0, changes nothing and leaves no event.
  manager->SubtractLives(3, LivesChangeSource::FailLevel);
  EXPECT_EQ(world.Lives(), 0);
  EXPECT_FALSE(manager->CanPlay());
  manager->SubtractLive(LivesChangeSource::QuitLevel);
  manager->AddLive(LivesChangeSource::Test);
  manager->AddLives(2, LivesChangeSource::AdminPanel);
  EXPECT_EQ(world.Lives(), 3);
  EXPECT_TRUE(manager->CanPlay());
  // Filling adds just what is missing, 5 - 3 = 2. The second call finds nothing missing and so
  // adds no event to the list below.
  manager->FillLives(LivesChangeSource::GoldPurchase);
  EXPECT_EQ(world.Lives(), 5);
  manager->FillLives(LivesChangeSource::GoldPurchase);
  EXPECT_EQ(world.Lives(), 5);
  manager->AddLives(-9, LivesChangeSource::Test);
  EXPECT_EQ(world.Lives(), 5) << "refused by the wallet, and so not tracked";
  EXPECT_EQ(world.LivesEvents(),
            (Events{{-1, "fail_level"}, {1, "test"}, {2, "admin_panel"}, {2, "gold_purchase"}}));
  // The admin operations do nothing.
  manager->SetLives(1);
  manager->SetMaxLives(9);
  manager->SetSecondsToRefill(5);
  manager->ResetLastRefillTime();
  manager->AlmostRefill();
  EXPECT_EQ(world.Lives(), 5);
  EXPECT_EQ(manager->MaxLives(), 5);
  EXPECT_EQ(manager->SecondsToRefill(), 1800);
}

TEST(LivesManagerTest, ATimestampInTheFutureAddsAndRemovesNothing) {
  // A negative age puts the last refill two hours ahead of now. Loading pulls such a timestamp
  // back to now, without giving or taking lives.
  LivesWorld world(2, -7200);
  auto manager = world.MakeManager();
  world.appEvents->TriggerGameWasLoaded();
  EXPECT_EQ(world.Lives(), 2);
  EXPECT_TRUE(world.LivesEvents().empty());
  EXPECT_EQ(world.livesModel->LastRefillTimestamp(), LivesWorld::Now());
  // The clock goes back while the game runs.
  world.Advance(-3600);
  world.scheduler->Tick();
  EXPECT_EQ(world.Lives(), 2);
  EXPECT_TRUE(world.LivesEvents().empty());
  EXPECT_EQ(manager->RemainingSecondsToRefill(), 5400);
  world.Advance(5400);
  world.scheduler->Tick();
  EXPECT_EQ(world.Lives(), 3);
  EXPECT_EQ(world.LivesEvents(), (Events{{1, "auto_refill"}}));
}

TEST(LivesManagerTest, ExtremeTimesAndRefillTimesSaturate) {
  struct Case {
    int64_t lastRefill;
    const char* globals;
    int64_t lives;
  };
  // The smallest timestamp makes the elapsed time too large for 64 bits, and it must count as very
  // long, filling to 5. The largest lies in the future and gives nothing. The longest period has
  // not passed even once since 0. With a period of 1 second and no practical maximum, the lives
  // equal the seconds since 0, which is the clock's present time.
  const Case cases[] = {
      {std::numeric_limits<int64_t>::min(), R"({"lives_max_amount": 5, "lives_refill_time_seconds": 1800})",
       5},
      {std::numeric_limits<int64_t>::max(), R"({"lives_max_amount": 5, "lives_refill_time_seconds": 1800})",
       0},
      {0, R"({"lives_max_amount": 5, "lives_refill_time_seconds": 9223372036854775807})", 0},
      {0, R"({"lives_max_amount": 9223372036854775807, "lives_refill_time_seconds": 1})", 1767225600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.globals);
    ModelTest::ScopedLogCapture log;
    LivesWorld world(0, 0);
    // Set directly, because the world's constructor subtracts an age from now and could not reach
    // these extremes without overflowing.
    world.livesModel->SetLastRefillTimestamp(c.lastRefill);
    world.config = Config(c.globals);
    // The world built its provider from the default configuration, so replacing config alone would
    // change nothing. Both are replaced before MakeManager, which passes on the provider it finds.
    world.configProvider = std::make_shared<LivesConfigProvider>(world.config, world.appEvents);
    auto manager = world.MakeManager();
    world.appEvents->TriggerGameWasLoaded();
    EXPECT_EQ(world.Lives(), c.lives);
    world.scheduler->Tick();
    EXPECT_GE(manager->RemainingSecondsToRefill(), 0);
  }
}

TEST(LivesManagerTest, GameWillRestartLeavesTheSchedulerAndTheWallet) {
  LivesWorld world(5, 0);
  auto manager = world.MakeManager();
  int updates = 0;
  manager->OnLivesUpdated().Add(Engyn::Action<>::Keyed("count", [&] { ++updates; }));
  world.appEvents->TriggerGameWasLoaded();
  // The manager listens to the wallet as a whole, so a change of gold also reaches the lives'
  // listeners.
  world.player->Resources().Add("gold", 5);
  EXPECT_EQ(updates, 1) << "any change of the wallet";
  world.appEvents->TriggerGameWillRestart();
  EXPECT_EQ(world.scheduler->Calls, (std::vector<std::string>{"add", "remove"}));
  EXPECT_TRUE(world.scheduler->Registered.empty());
  // The manager is still alive here, so the silence comes from its reaction to the restart and not
  // from its destruction.
  world.player->Resources().Add("lives", -1);
  EXPECT_EQ(updates, 1);
}

}  // namespace

namespace {

TEST(LivesManagerTest, TheTickAllocatesNothing) {
  // Below the maximum the timer runs and at 5 it does not, so both ways through the update are
  // measured.
  for (int64_t lives : {3, 5}) {
    SCOPED_TRACE(lives);
    LivesTest::LivesWorld world(lives, 60);
    auto manager = world.MakeManager();
    world.appEvents->TriggerGameWasLoaded();
    // One tick before the count starts, so that work done on the first update alone does not enter
    // the measurement.
    world.scheduler->Tick();
    const uint64_t before = Engyn::Testing::AllocationCount();
    // Calls the manager directly, which leaves the scheduler's own allocations out. The clock
    // stands still 60 seconds into the period, so no refill takes place in the loop.
    for (int i = 0; i < 1000; ++i) manager->Update();
    EXPECT_EQ(Engyn::Testing::AllocationCount() - before, 0u);
  }
}

}  // namespace
