// Timed resources over a fake clock: the time taken off at load, the count-down and its reports.
#include <gtest/gtest.h>

#include <memory>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/TimedResourcesManager.hpp"
#include "game/model/tests/GameLoaderTestSupport.hpp"
#include "game/model/tests/PlayerTestSupport.hpp"

namespace {

using Type = QPResourcesUtils::ResourceType;

// Drives the manager by hand: the fake app events stand for load, background and restart, the
// recording scheduler for the ticks, and the base fixture's tracked list collects the reports.
class TimedResourcesTest : public PlayerTest::PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    player->Init(Data());
    manager = std::make_shared<TimedResourcesManager>();
    // The manager gets its dependencies from this array. The wallet tracker is cast to
    // Engyn::Object because the array holds object pointers.
    Lanternfold::Dependency::ObjectPtr provided[] = {
        events, player, scheduler, std::dynamic_pointer_cast<Engyn::Object>(tracking->WalletTracker())};
    Lanternfold::Dependency::ServiceDependency::Populate(*manager, provided);
    // Drops whatever the setup reported, so the tests can count from zero.
    tracked.clear();
  }
  // The player's timed no-ads seconds and the time of its last count.
  void Hold(int64_t seconds, int64_t secondsAgo) {
    player->Resources().Set("timed_no_ads", seconds);
    // A negative secondsAgo puts the stamp ahead of the clock, which the load test uses.
    player->Profile.SetTimeResourcesLastSaveTimestamp(Now() - secondsAgo);
  }
  int64_t Now() const { return Lanternfold::Utils::TimeUtils::Timestamp(); }
  int64_t Left() const { return player->Resources().Get(Type::TIMED_NO_ADS); }
  // The clock moves before the scheduler ticks, so a callback that reads the time already sees the
  // new second.
  void Tick(int n) {
    for (int i = 0; i < n; ++i) {
      fakeClock->Advance(1.0);
      scheduler->Tick();
    }
  }

  std::shared_ptr<Lanternfold::AppEvents::FakeAppEvents> events =
      std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();
  std::shared_ptr<ModelTest::RecordingScheduler> scheduler =
      std::make_shared<ModelTest::RecordingScheduler>();
  std::shared_ptr<TimedResourcesManager> manager;
};

TEST_F(TimedResourcesTest, TheTimeAwayIsTakenOffAtLoad) {
  // Expected values for one load: 100 held and 40 away leave 60, while 500 away stops at 0 and
  // does not go negative. The tracked flag is false where nothing was taken off.
  struct Case {
    int64_t held, away, left;
    bool tracked;
  };
  // A time stamp ahead of the clock counts as no time away.
  for (const Case& c : {Case{100, 40, 60, true}, Case{100, 500, 0, true}, Case{100, -300, 100, false},
                        Case{0, 40, 0, false}}) {
    SCOPED_TRACE(c.away);
    tracked.clear();
    Hold(c.held, c.away);
    events->TriggerGameWasLoaded();
    EXPECT_EQ(Left(), c.left);
    ASSERT_EQ(tracked.size(), c.tracked ? 1u : 0u);
    if (c.tracked) {
      // The report carries the change really made, as a negative number: 60 - 100 = -40, and for
      // 500 seconds away -100, not -500.
      EXPECT_EQ(tracked[0].Amount, c.left - c.held);
      EXPECT_EQ(tracked[0].Category, "temporarily_resource_load");
      EXPECT_EQ(tracked[0].Resource, "timed_no_ads");
      EXPECT_EQ(tracked[0].Subcategory, "");
      EXPECT_EQ(tracked[0].ItemReference, "");
      EXPECT_EQ(tracked[0].BaseBoard, nullptr);
    }
    // The loop triggers four loads with no restart between them, and there is still one
    // registration, so a repeated load must not stack a second countdown.
    ASSERT_EQ(scheduler->Registered.size(), 1u);
    EXPECT_EQ(scheduler->Registered.begin()->second.Mode, Lanternfold::Utils::UpdateableTimeMode::RealTime);
    EXPECT_EQ(scheduler->Registered.begin()->second.Interval, 1.0f);
  }
}

TEST_F(TimedResourcesTest, TheLastSecondsRunOutWithOneReport) {
  Hold(3, 0);
  events->TriggerGameWasLoaded();
  // Three ticks use up the three seconds. Single ticks are not reported; the one report of -3
  // comes when the resource reaches zero.
  Tick(3);
  EXPECT_EQ(Left(), 0);
  ASSERT_EQ(tracked.size(), 1u);
  EXPECT_EQ(tracked[0].Amount, -3);
  EXPECT_EQ(tracked[0].Category, "temporarily_resource_in_game");
  // Ticks after the end must neither push the balance below zero nor send a second report.
  Tick(5);
  EXPECT_EQ(Left(), 0);
  EXPECT_EQ(tracked.size(), 1u);
  // The consumed amount starts over after its report, so the same seconds are not reported twice.
  EXPECT_EQ(manager->ConsumedResources()[0].second, 0);
}

TEST_F(TimedResourcesTest, GoingToTheBackgroundReportsWhatWasConsumed) {
  Hold(100, 0);
  events->TriggerGameWasLoaded();
  Tick(10);
  events->TriggerWillGoBackground();
  ASSERT_EQ(tracked.size(), 1u);
  // Ten ticks since the load give -10, and the balance has already dropped from 100 to 90 tick by
  // tick.
  EXPECT_EQ(tracked[0].Amount, -10);
  EXPECT_EQ(tracked[0].Category, "temporarily_resource_on_background");
  EXPECT_EQ(Left(), 90);
  // No tick lies between the two background events, so the second report shows that the first one
  // cleared the consumed count.
  events->TriggerWillGoBackground();
  ASSERT_EQ(tracked.size(), 2u);
  EXPECT_EQ(tracked[1].Amount, 0) << "nothing consumed is reported as -0";
}

TEST_F(TimedResourcesTest, TheTimeStampAdvancesEverySecondAlsoWithoutTimedResources) {
  // Nothing is held and the stamp is 1000 seconds old, so there is nothing to take off, yet the
  // stamp must still catch up with the clock.
  Hold(0, 1000);
  events->TriggerGameWasLoaded();
  Tick(1);
  EXPECT_EQ(player->Profile.TimeResourcesLastSaveTimestamp(), Now());
  Tick(2);
  EXPECT_EQ(player->Profile.TimeResourcesLastSaveTimestamp(), Now());
  EXPECT_TRUE(tracked.empty());
}

TEST_F(TimedResourcesTest, ARestartStopsTheTicksUntilTheNextLoad) {
  Hold(50, 0);
  events->TriggerGameWasLoaded();
  events->TriggerGameWillRestart();
  // The restart removes the registration, and the next load puts back exactly one.
  EXPECT_TRUE(scheduler->Registered.empty());
  events->TriggerGameWasLoaded();
  EXPECT_EQ(scheduler->Registered.size(), 1u);
}

TEST_F(TimedResourcesTest, NewAppEventsTakeTheHandlersOver) {
  auto other = std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();
  // Replaces the events given in SetUp, so the manager has to leave the old ones and subscribe to
  // the new.
  manager->SetAppEvents(other);
  Hold(100, 40);
  // A handler still attached to the old events would take the 40 seconds off and leave 60.
  events->TriggerGameWasLoaded();
  EXPECT_EQ(Left(), 100) << "the old events no longer reach it";
  // Before the local save (priority 0) on going to the background.
  std::vector<std::string> order;
  // This sink writes into the same list as the save handler below, which makes the order of the
  // two visible.
  tracking->Economy.SetSink([&](const EconomyTrackData&) { order.push_back("report"); });
  other->WillGoBackground().Add(0, [&] { order.push_back("save"); });
  other->TriggerWillGoBackground();
  EXPECT_EQ(order, (std::vector<std::string>{"report", "save"}));
}

}  // namespace
