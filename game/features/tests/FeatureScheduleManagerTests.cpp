/*
 * Plays launches of a demo feature against fakes and compares the exact sequence of events its
 * schedule manager raises. A Launch wires the container, loads a table built by Rows and Fixed,
 * and logs the events as text. Time comes from two separate sources: ScopedClock sets the date
 * that rows are judged against, while Tick feeds quarter seconds to the update scheduler, which
 * paces how soon a change is noticed. A test sets the clock, calls Load, then Tick, then Take,
 * which empties the log for the next step. Launches that share one storage object stand for the
 * same player.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/DependencyContainerExtensions.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/utils/UpdateScheduler.hpp"
#include "game/features/FeatureStorageManager.hpp"
#include "game/features/tests/FeatureTestSupport.hpp"

using namespace Lanternfold;
using namespace Lanternfold::Attributes;
using namespace FeatureTest;
using Status = FeatureScheduleStatus;

namespace {

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;
constexpr int64_t kMonday = 1767571200;  // 2026-01-05 00:00 UTC
constexpr int64_t kStart = kMonday + 10 * kHour;
// The saved id of the fixed row below; a change here makes every saved occurrence new again.
constexpr int32_t kPinnedFixedRowId = -228939267;

// Adds no data of its own, so all it carries is what the base class keeps, such as the id of the
// last occurrence. The tests hand the object itself from one launch to the next in place of a save
// file.
class DemoStorageManager : public FeatureStorageManager<DemoFeature> {
 public:
  std::string StorageKey() const override { return "feature_demo"; }
  AttrPtr<AttrDic> CustomSerializeData() const override { return MakeAttr<AttrDic>(); }
  void CustomParseData(const AttrDic&) override {}
};

// The globals switch the feature on with a minimum level of 0, so the schedule alone decides what
// happens. Rows are pasted in as they are and must already be complete JSON objects; their order
// is kept, and TheFocus depends on it.
std::string Rows(const std::vector<std::string>& rows) {
  std::string table =
      R"({"globals": {"enabled": true, "minimum_level": 0, "minimum_version": ""}, "schedule": [)";
  for (size_t i = 0; i < rows.size(); ++i) table += (i ? ", " : "") + rows[i];
  return table + "]}";
}

// A fixed row named by its title, server time unless `mode` says otherwise.
std::string Fixed(const std::string& title, int64_t start, int64_t end, int64_t preview = 0,
                  const std::string& mode = "server") {
  // Title and mode go into the JSON unescaped, so neither may hold a quote or a backslash.
  return R"({"tid_event_title": ")" + title + R"(", "time_mode": ")" + mode +
         R"(", "preview_time_seconds": )" + std::to_string(preview) +
         R"(, "settings": {"timestamps": {"start_timestamp": )" + std::to_string(start) +
         R"(, "end_timestamp": )" + std::to_string(end) + "}}}";
}

// One launch of the game: the demo feature on the real app-event lists and update scheduler.
struct Launch {
  Dependency::DependencyContainer container;
  std::shared_ptr<AppEvents::FakeAppEvents> events = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<Utils::UpdateScheduler> scheduler = std::make_shared<Utils::UpdateScheduler>();
  std::shared_ptr<Connectivity::FakeSessionWatcher> session =
      std::make_shared<Connectivity::FakeSessionWatcher>();
  std::shared_ptr<DemoStorageManager> storage;
  std::shared_ptr<FeatureScheduleManager<DemoFeature>> manager;
  std::vector<std::string> log;
  std::vector<Engyn::Subscription> subscriptions;

  // Given the storage of an earlier Launch, this one plays the same player's next start, with the
  // saved occurrence id in place; without it the player is new. The callbacks below capture
  // `this`, so a Launch must stay where it was built and must not be copied or moved.
  explicit Launch(const std::string& table, std::shared_ptr<DemoStorageManager> savedStorage = nullptr)
      : storage(savedStorage ? std::move(savedStorage) : std::make_shared<DemoStorageManager>()) {
    container.Bind<AppEvents::IAppEvents>().ToInstance(events);
    container.Bind<Utils::IUpdateScheduler>().ToInstance(scheduler);
    container.Bind<Connectivity::ISessionWatcher>().ToInstance(session);
    container.Bind<Hardware::IAppInfo>().ToInstance(std::make_shared<FakeAppInfo>());
    container.Bind<Base::IPlayerData>().ToInstance(std::make_shared<SpyPlayerData>());
    container.Bind<FeatureStorageManager<DemoFeature>>().ToInstance(storage);
    container.Install(std::make_shared<DemoFeatureInstaller>());
    container.Resolve<DemoFeature>()->InitWithConfig(*Table(table));
    manager = container.Resolve<FeatureScheduleManager<DemoFeature>>();
    using Row = const FeatureScheduleTracker::SchedulePtr&;
    // A null row is logged as "none" and not dereferenced, so an event without a row shows up as a
    // mismatch and not as a crash.
    auto title = [](Row row) {
      return row ? row->FullData->GetValue("tid_event_title")->ToString() : "none";
    };
    // Listeners subscribe when the game has loaded, as the feature's pieces do.
    events->GameWasLoaded().Add(0, [this, title] {
      // This runs again when Load follows Restart. The handles of the previous load are dropped
      // first, so that a reload does not leave two listeners on one event and log it twice.
      subscriptions.clear();
      subscriptions.push_back(manager->SchedulePreviewStarted.Subscribe(
          Engyn::Action<Row>([this, title](Row r) { log.push_back("PreviewStarted " + title(r)); })));
      subscriptions.push_back(manager->NewScheduleStarted.Subscribe(
          Engyn::Action<Row>([this, title](Row r) { log.push_back("NewStarted " + title(r)); })));
      subscriptions.push_back(manager->ScheduleStarted.Subscribe(Engyn::Action<Row, int32_t>(
          [this, title](Row r, int32_t) { log.push_back("Started " + title(r)); })));
      subscriptions.push_back(manager->SchedulePreviewFinished.Subscribe(
          Engyn::Action<>([this] { log.push_back("PreviewFinished"); })));
      subscriptions.push_back(
          manager->ScheduleFinished.Subscribe(Engyn::Action<>([this] { log.push_back("Finished"); })));
      subscriptions.push_back(manager->CheckPendingRewardsInLastSchedule.Subscribe(
          Engyn::Action<Row>([this, title](Row r) { log.push_back("CheckPending " + title(r)); })));
    });
  }
  void Load() { events->TriggerGameWasLoaded(); }
  void Restart() { events->TriggerGameWillRestart(); }
  // One pass of a quarter second.
  void Tick(int passes = 1) {
    // 0.25 is exact in a float, so four passes add up to one second without rounding and the tests
    // can count in passes. The ScopedClock does not move here: Tick(8) is two seconds for the
    // scheduler and no time at all for the rows.
    for (int i = 0; i < passes; ++i) scheduler->Update(0.25f, 0.25f);
  }
  // Empties the log while returning it, so an expectation sees just the events since the previous
  // Take.
  std::vector<std::string> Take() { return std::exchange(log, {}); }
};

using Events = std::vector<std::string>;

TEST(FeatureScheduleManager, APreviewedRowFromLoadToItsEnd) {
  // The row runs from kStart for a day and its preview opens a day earlier. Two days ahead is
  // therefore outside both, and twelve hours ahead is inside the preview.
  ScopedClock clock(kStart - 2 * kDay);
  Launch game(Rows({Fixed("a", kStart, kStart + kDay, kDay)}));
  game.Load();
  game.Tick(8);
  EXPECT_EQ(game.Take(), Events{}) << "two days before: not followed";
  EXPECT_EQ(game.manager->LastReportedStatus(), Status::NoSchedule);

  clock.Set(kStart - 12 * kHour);
  game.Tick(4);
  EXPECT_EQ(game.Take(), Events{}) << "taken up within a second, reported at the next tick";
  game.Tick();
  EXPECT_EQ(game.Take(), Events{"PreviewStarted a"});
  EXPECT_TRUE(game.manager->IsScheduleInPreview());
  // In preview this counts down to the start, here twelve hours; once the row runs it counts down
  // to the end, hence kDay below.
  EXPECT_EQ(game.manager->RemainingActiveScheduleSeconds(), 12 * kHour);

  clock.Set(kStart);
  // One pass is enough here: a row already followed is checked at each tick, and only taking up a
  // new row waits for the once-a-second search. The preview is closed before the start is
  // reported.
  game.Tick();
  EXPECT_EQ(game.Take(), (Events{"PreviewFinished", "NewStarted a", "Started a"}));
  EXPECT_TRUE(game.manager->IsScheduleRunning());
  EXPECT_EQ(game.manager->RemainingActiveScheduleSeconds(), kDay);

  // The end is exclusive, so at exactly kStart + kDay the row is already over.
  clock.Set(kStart + kDay);
  game.Tick(12);
  EXPECT_EQ(game.Take(), Events{"Finished"});
  EXPECT_FALSE(game.manager->IsScheduleRunning());
  EXPECT_EQ(game.manager->RemainingScheduleSeconds(), 0);
}

TEST(FeatureScheduleManager, NothingIsReportedBeforeTheFirstTick) {
  ScopedClock clock(kStart + kHour);
  Launch game(Rows({Fixed("a", kStart, kStart + kDay)}));
  game.Load();
  EXPECT_EQ(game.Take(), Events{});
  EXPECT_FALSE(game.manager->IsScheduleRunning());
  // The row began an hour ago and lasts 24, which leaves 23 hours. The remaining time is known
  // from the load on, while IsScheduleRunning stays false until a tick has reported the start.
  EXPECT_EQ(game.manager->RemainingScheduleSeconds(), kDay - kHour) << "the focus is chosen at load";
  game.Tick();
  EXPECT_EQ(game.Take(), (Events{"NewStarted a", "Started a"}));
}

TEST(FeatureScheduleManager, ARowBeginningWhileTheGameStaysOpenIsTakenUp) {
  ScopedClock clock(kStart - kHour);
  Launch game(Rows({Fixed("a", kStart, kStart + kDay)}));
  game.Load();
  // Eight passes are two full seconds, so the next search is due four passes later. The three
  // passes below reach 0.75 s and find nothing; of the two after them, the first takes the row up
  // and the second reports it.
  game.Tick(8);
  clock.Set(kStart);
  game.Tick(3);
  EXPECT_EQ(game.Take(), Events{}) << "at most once a second";
  game.Tick(2);
  EXPECT_EQ(game.Take(), (Events{"NewStarted a", "Started a"}));
}

TEST(FeatureScheduleManager, AReloadWhileRunningChecksPendingRewardsAndStartsTheSameOccurrence) {
  ScopedClock clock(kStart + kHour);
  const std::string table = Rows({Fixed("a", kStart, kStart + kDay)});
  // Shared by both launches. With a fresh storage the second one would find no saved id and log
  // NewStarted again.
  auto saved = std::make_shared<DemoStorageManager>();
  {
    Launch first(table, saved);
    first.Load();
    first.Tick();
    EXPECT_EQ(first.Take(), (Events{"NewStarted a", "Started a"}));
    EXPECT_NE(saved->LastScheduleHashId, 0);

    clock.Advance(kHour);
    first.Restart();
    EXPECT_FALSE(first.manager->IsScheduleRunning());
    first.Tick(8);
    EXPECT_EQ(first.Take(), Events{}) << "no tick between the restart and the next load";
    first.Load();
    // The saved id already matches the running row, so the check for pending rewards comes during
    // the load itself, before a tick. The start follows at the tick, without NewStarted.
    EXPECT_EQ(first.Take(), Events{"CheckPending a"});
    first.Tick();
    EXPECT_EQ(first.Take(), Events{"Started a"}) << "the restart replays the events as for a fresh load";
  }
  Launch second(table, saved);
  second.Load();
  second.Tick();
  EXPECT_EQ(second.Take(), (Events{"CheckPending a", "Started a"})) << "a second launch: same occurrence";
}

// Which row is followed when several could be: a running row beats a previewed one, the sooner
// start wins between previews, and the place in the table settles the rest. In the first case b
// began earlier, yet a wins because it is listed first. In the tied case the second row's earlier
// end does not count either.
TEST(FeatureScheduleManager, TheFocus) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Events events;
  };
  const int64_t now = kStart;
  const Case cases[] = {
      {"two running rows: the earlier",
       {Fixed("a", now - kHour, now + kHour), Fixed("b", now - 2 * kHour, now + 2 * kHour)},
       {"NewStarted a", "Started a"}},
      {"a running row after a previewed one",
       {Fixed("p", now + kHour, now + 2 * kHour, kDay), Fixed("r", now - kHour, now + kHour)},
       {"NewStarted r", "Started r"}},
      {"two previews: the sooner",
       {Fixed("late", now + 2 * kHour, now + 3 * kHour, kDay),
        Fixed("soon", now + kHour, now + 3 * kHour, kDay)},
       {"PreviewStarted soon"}},
      {"two previews tied: the earlier",
       {Fixed("first", now + kHour, now + 3 * kHour, kDay),
        Fixed("second", now + kHour, now + 2 * kHour, kDay)},
       {"PreviewStarted first"}},
      {"a finished and an incoming row: none",
       {Fixed("old", now - 2 * kHour, now - kHour), Fixed("later", now + kHour, now + 2 * kHour, 60)},
       {}},
      {"a row without a valid rule: none", {R"({"settings": {}})"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedClock clock(now);
    // A row without a usable rule is reported in the log when it is parsed; the capture takes up
    // that line.
    ScopedLogCapture quiet;
    Launch game(Rows(c.rows));
    game.Load();
    // The first pass reports the focus; the second shows that nothing is reported twice.
    game.Tick(2);
    EXPECT_EQ(game.Take(), c.events);
  }
}

TEST(FeatureScheduleManager, AFinishedRowHandsOverToAPreview) {
  ScopedClock clock(kStart);
  // The preview of b opens at kStart, two hours before its start, so it overlaps the last hour of
  // a. It stays unreported until a has finished.
  Launch game(Rows({Fixed("a", kStart - kHour, kStart + kHour),
                    Fixed("b", kStart + 2 * kHour, kStart + 3 * kHour, 2 * kHour)}));
  game.Load();
  game.Tick();
  EXPECT_EQ(game.Take(), (Events{"NewStarted a", "Started a"}));
  clock.Set(kStart + kHour);
  game.Tick();
  EXPECT_EQ(game.Take(), Events{"Finished"});
  // The next row is taken up right after the finish, without waiting for the once-a-second search;
  // the finish and the new preview still fall on separate ticks.
  game.Tick();
  EXPECT_EQ(game.Take(), Events{"PreviewStarted b"});
  EXPECT_EQ(game.manager->RemainingActiveScheduleSeconds(), kHour);
}

TEST(FeatureScheduleManager, OfflineSessions) {
  ScopedClock clock(kStart);
  {
    Launch game(Rows({Fixed("server", kStart - kHour, kStart + kHour),
                      Fixed("local", kStart - kHour, kStart + kHour, 0, "local")}));
    // The session goes offline before the load, so the server row cannot be judged from the start
    // and the local row, second in the table, gets the focus.
    game.session->SetSession(Connectivity::SessionMode::Offline);
    game.Load();
    game.Tick();
    EXPECT_EQ(game.Take(), (Events{"NewStarted local", "Started local"}))
        << "a server row is Unknown offline";
  }
  {
    Launch game(Rows({Fixed("server", kStart - kHour, kStart + kHour)}));
    game.session->SetSession(Connectivity::SessionMode::Offline);
    game.Load();
    game.Tick(8);
    EXPECT_EQ(game.Take(), Events{});
  }
  Launch game(Rows({Fixed("server", kStart - kHour, kStart + kHour)}));
  game.Load();
  game.Tick();
  EXPECT_EQ(game.Take(), (Events{"NewStarted server", "Started server"}));
  game.session->SetSession(Connectivity::SessionMode::Offline);
  // Losing the session ends a running server row at the next tick, although its period has an hour
  // left.
  game.Tick();
  EXPECT_EQ(game.Take(), Events{"Finished"});
  EXPECT_FALSE(game.manager->IsScheduleRunning());
  game.Tick(8);
  EXPECT_EQ(game.Take(), Events{});
  EXPECT_EQ(game.manager->LastReportedStatus(), Status::NoSchedule);
  game.session->SetSession(Connectivity::SessionMode::Online);
  // Four passes reach the next search and the fifth reports the row. Its id is still the saved
  // one, so NewStarted is not repeated.
  game.Tick(5);
  EXPECT_EQ(game.Take(), Events{"Started server"}) << "back online: the same occurrence, not a new one";
}

TEST(FeatureScheduleManager, AnInactiveFeatureNeverTicks) {
  ScopedClock clock(kStart);
  // The row is running at this time, so the disabled switch alone keeps the log and the timers
  // empty.
  Launch game(R"({"globals": {"enabled": false, "minimum_level": 0, "minimum_version": ""},
                  "schedule": [)" +
              Fixed("a", kStart - kHour, kStart + kHour) + "]}");
  game.Load();
  game.Tick(8);
  EXPECT_EQ(game.Take(), Events{});
  EXPECT_TRUE(game.manager->ScheduleTimers().empty());
}

// Reads the id that a new player gets at `now`. The table needs a row running at that time,
// because the id is taken after the one tick that starts the occurrence.
int32_t OccurrenceAt(const std::string& table, int64_t now) {
  ScopedClock clock(now);
  Launch game(table);
  game.Load();
  game.Tick();
  return game.manager->LastScheduleHashId();
}

TEST(FeatureScheduleManager, OccurrenceIds) {
  // Monday 08:00 UTC for one day, written as literals so that the pinned id does not depend on
  // kStart.
  const std::string fixed = Rows({Fixed("a", 1767600000, 1767686400)});
  // Saved in players' files: the id of one fixed row is the same on every launch and build.
  EXPECT_EQ(OccurrenceAt(fixed, 1767600000 + kHour), OccurrenceAt(fixed, 1767600000 + 2 * kHour));
  // Two runs of one build would still agree after a change to the hash; comparing with the literal
  // shows such a change.
  EXPECT_EQ(OccurrenceAt(fixed, 1767600000 + kHour), kPinnedFixedRowId);

  const std::string weekly = Rows(
      {R"({"settings": {"week_day": {"start_week_day": "mon", "start_time_seconds": 0, "duration_seconds": 7200}}})"});
  // The period is Monday 00:00 to 02:00, so one minute and one hour past midnight lie in the same
  // occurrence.
  EXPECT_EQ(OccurrenceAt(weekly, kMonday + 60), OccurrenceAt(weekly, kMonday + 3600));
  EXPECT_NE(OccurrenceAt(weekly, kMonday + 60), OccurrenceAt(weekly, kMonday + 7 * kDay + 60))
      << "a new week";

  const std::string daily =
      Rows({R"({"settings": {"active_week_days": {"days": ["mon", "tue"], "duration_seconds": 3600}}})"});
  // Evaluated at 00:01 the period is 00:01 to 01:01, at 10:00 it is 10:00 to 11:00. Both give one
  // id because the day is the same; on Tuesday, also an active day, the id changes.
  EXPECT_EQ(OccurrenceAt(daily, kMonday + 60), OccurrenceAt(daily, kMonday + 10 * kHour))
      << "stable through an active day, though the period starts at each evaluation";
  EXPECT_NE(OccurrenceAt(daily, kMonday + 60), OccurrenceAt(daily, kMonday + kDay + 60));
}

}  // namespace
