// The tournament records still to settle, and the events' tracking.
#include <gtest/gtest.h>

#include <string>

#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/DependencyContainerExtensions.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "game/events/EventsTrackingManager.hpp"
#include "game/events/PlayerEventTournamentModel.hpp"
#include "game/events/TournamentRecords.hpp"
#include "game/events/tests/EventsTestSupport.hpp"

namespace {

using namespace Lanternfold;
using Connectivity::SessionMode;

class TournamentRecordsTest : public EventsTest::EventsWorld {
 protected:
  TournamentRecordsTest() { game->Parse(EventsTest::Json("{}")); }
};

// MustHandleOldSave walks the player's records, tells whether one waits to be settled and hands
// out a record through its reference argument. Rewarded records and the one of the tournament
// running in the calendar never wait. Another unrewarded one waits online only after its end, but
// offline even before it.
TEST_F(TournamentRecordsTest, WhichRecordWaitsToBeSettled) {
  struct Record {
    const char* id;
    const char* type;
    bool rewarded;
    int64_t end;  // relative to now
  };
  struct Case {
    const char* name;
    std::vector<Record> records;
    SessionMode session;
    bool waits;
    std::string record;  // the record given out; "" for none
  };
  // "run" is the running tournament of the calendar.
  const Case cases[] = {
      {"a finished unrewarded record online",
       {{"old", "TOURNAMENT", false, -10}},
       SessionMode::Online,
       true,
       "old"},
      {"a rewarded one", {{"old", "TOURNAMENT", true, -10}}, SessionMode::Online, false, "old"},
      {"one still running, unlisted, online",
       {{"other", "TOURNAMENT", false, 100}},
       SessionMode::Online,
       false,
       "other"},
      {"one still running, unlisted, offline",
       {{"other", "TOURNAMENT", false, 100}},
       SessionMode::Offline,
       true,
       "other"},
      {"the running tournament's, online",
       {{"run", "TOURNAMENT", false, -10}},
       SessionMode::Online,
       false,
       "run"},
      {"the running tournament's, offline",
       {{"run", "TOURNAMENT", false, 100}},
       SessionMode::Offline,
       false,
       "run"},
      {"the walk stops at the first waiting",
       {{"run", "TOURNAMENT", false, 100}, {"a", "TOURNAMENT", false, -5}, {"b", "TOURNAMENT", false, -5}},
       SessionMode::Online,
       true,
       "a"},
      {"else the last tournament record walked",
       {{"a", "TOURNAMENT", true, -5}, {"lv", "LEVELS", false, 0}, {"run", "TOURNAMENT", false, 100}},
       SessionMode::Online,
       false,
       "run"},
      {"level records alone", {{"lv", "LEVELS", false, 0}}, SessionMode::Offline, false, ""},
      {"no records", {}, SessionMode::Offline, false, ""},
  };
  // The calendar decides for this tournament, not the record's end: the "run" row whose record
  // ended 10 seconds ago still does not wait.
  auto running = std::make_shared<TournamentEventModel>(kNow - 10, kNow + 100);
  running->EventId = "run";
  game->EventsModel()->AddEvent(running);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Joins the row's records into JSON objects, with a comma before each one but the first. The
    // relative end is turned into an absolute timestamp, so -10 becomes kNow - 10.
    std::string list;
    for (const Record& r : c.records)
      list += std::string(list.empty() ? "" : ", ") + R"({"event_id": ")" + r.id + R"(", "type": ")" +
              r.type + R"(", "rewarded": )" + (r.rewarded ? "true" : "false") + R"(, "end_timestamp": )" +
              std::to_string(kNow + r.end) + "}";
    // Reading replaces the earlier records. The row with level records alone depends on this, as
    // it expects no record right after a row that had tournament ones.
    records->Read(*EventsTest::Json(R"({"events": {"player_events": [)" + list + "]}}")->AsDic());
    Connectivity::FakeSessionWatcher session(c.session);
    // Starts out null for each row, so a record handed out by the row before cannot satisfy the
    // check.
    std::shared_ptr<PlayerEventTournamentModel> record;
    EXPECT_EQ(TournamentRecords::MustHandleOldSave(*game->Player(), *game, record, &session), c.waits);
    // A record may be handed out although nothing waits, as in the rewarded row, which gives "old"
    // with false. Callers must go by the return value and not by whether the record is set.
    EXPECT_EQ(record ? record->EventId : std::string(), c.record);
  }
  // Below the events' level no record is walked.
  SetLevel(1);
  // This tournament ended long ago and is not in the calendar, so the player's level is what keeps
  // its record from being handed out.
  records->Read(
      *EventsTest::Json(
           R"({"events": {"player_events": [{"event_id": "old", "type": "TOURNAMENT", "end_timestamp": 1}]}})")
           ->AsDic());
  std::shared_ptr<PlayerEventTournamentModel> record;
  // No session is given here, and the record must come back untouched, still null.
  EXPECT_FALSE(TournamentRecords::MustHandleOldSave(*game->Player(), *game, record, nullptr));
  EXPECT_EQ(record, nullptr);
}

// Resolves the manager from a container with a fake tracker, makes its three calls in turn and
// compares the name and data of what the tracker received, in the same order.
TEST(EventsTracking, TheThreeEventsOfTournaments) {
  Dependency::DependencyContainer container;
  auto tracker = std::make_shared<ServerSync::FakeEventTracker>();
  // Bound before the manager is resolved, since the manager gets its tracker from the container.
  container.Bind<ServerSync::IEventTracker>().ToInstance(tracker);
  container.Bind<EventsTrackingManager>().ToSingle<EventsTrackingManager>();
  auto manager = container.Resolve<EventsTrackingManager>();
  ASSERT_TRUE(manager);
  manager->TrackEventsStart();
  manager->TrackEventsRankingOpen(12);
  manager->TrackEventsPriceCollected(3);
  // Stops the test on a wrong count, as the loop below indexes three events without checking.
  ASSERT_EQ(tracker->Events.size(), 3u);
  struct Case {
    const char* name;
    const char* data;
  };
  // The position is nested under an "events" object, while the start event has no data of its own
  // and sends an empty object.
  const Case expected[] = {{"events.start", "{}"},
                           {"events.ranking.open", R"({"events":{"player_position":12}})"},
                           {"events.price_collected", R"({"events":{"player_position":3}})"}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(tracker->Events[i].Name, expected[i].name);
    // The data is compared as serialised text, so an extra key or a number written as a string
    // would fail as well.
    EXPECT_EQ(Attributes::JsonAttrSerializer().SerializeString(tracker->Events[i].Data), expected[i].data);
    EXPECT_FALSE(tracker->Events[i].HasDelegate);
  }
}

}  // namespace
