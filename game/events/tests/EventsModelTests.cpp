// The events' calendar: the configuration's rows parsed, the current, next or no event, and the
// events added later.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/events/EventForOtherVersion.hpp"
#include "game/events/PlayerEventLevelsModel.hpp"
#include "game/events/tests/EventsTestSupport.hpp"

namespace {

using EventsTest::EventsWorld;
using Type = EventModel::EventType;

// One event row: its start and duration relative to now; `extra` adds keys.
std::string Row(const std::string& type, const std::string& id, int64_t start, int64_t duration,
                const std::string& extra = "") {
  // Row("LEVELS", "a", 10, 100) starts at kNow + 10 and, once parsed, ends at kNow + 110. The
  // extra text is pasted in as it stands, so it must be bare "key": value pairs without braces or
  // a leading comma.
  return R"({"type": ")" + type + R"(", "id": ")" + id + R"(", "starting_timestamp": )" +
         std::to_string(EventsWorld::kNow + start) + R"(, "duration": )" + std::to_string(duration) +
         (extra.empty() ? "" : ", " + extra) + "}";
}

// An empty list of rows still gives a valid configuration with an empty event array, which the
// tests that add events by hand start from.
std::string Config(const std::vector<std::string>& rows) {
  std::string list;
  for (const auto& row : rows) list += (list.empty() ? "" : ", ") + row;
  return R"({"events": {"events": [)" + list + "]}}";
}

// Writes "id:TYPE" parts separated by spaces in the list's own order, so one string comparison
// checks content, kind and order together. No events give an empty string.
std::string Listed(const std::vector<std::shared_ptr<EventModel>>& events) {
  std::string text;
  for (const auto& event : events)
    text += (text.empty() ? "" : " ") + event->EventId + ":" + ToString(event->Type());
  return text;
}

class EventsModelTest : public EventsWorld {};

TEST_F(EventsModelTest, TheRowsParsedIntoTheCalendarAndTheBlueprints) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::string appVersion;
    std::string events, blueprints;
    // Counts the errors logged while the case is parsed. Rows that leave it out expect to be
    // dropped or kept silently.
    size_t errors = 0;
  };
  // The end check keeps a row ending exactly now (-100 + 100 = 0) and drops one ending at -1,
  // although an event at its end second already counts as finished. Blueprints escape this check.
  // Versions compare number by number, so 1.10 is above 1.9.5 and a trailing .0 adds nothing. An
  // unknown type and an unreadable minimum log an error; the other dropped rows don't.
  const Case cases[] = {
      {"an event ending now is kept", {Row("LEVELS", "a", -100, 100)}, "1.9.5", "a:LEVELS", ""},
      {"one ended a second ago is skipped", {Row("LEVELS", "a", -101, 100)}, "1.9.5", "", ""},
      {"an old blueprint is kept",
       {Row("TOURNAMENT", "default", -100000, 1, R"("blue_print": true)")},
       "1.9.5",
       "",
       "default:TOURNAMENT"},
      {"the type in any case",
       {Row("tournament", "t", 10, 100), Row("Levels", "l", 20, 100)},
       "1.9.5",
       "t:TOURNAMENT l:LEVELS",
       ""},
      {"1.10 is newer than 1.9.5",
       {Row("LEVELS", "a", 10, 100, R"("min_version": "1.10")")},
       "1.9.5",
       "a:FOR_OTHER_VERSION",
       ""},
      {"1.10.0 is 1.10", {Row("LEVELS", "a", 10, 100, R"("min_version": "1.10.0")")}, "1.10", "a:LEVELS", ""},
      {"no minimum plays anywhere", {Row("LEVELS", "a", 10, 100)}, "1.0", "a:LEVELS", ""},
      {"a blueprint needing a newer app stands in the calendar",
       {Row("TOURNAMENT", "default", 10, 100, R"("blue_print": true, "min_version": "2")")},
       "1.9.5",
       "default:FOR_OTHER_VERSION",
       ""},
      {"an unknown type is skipped and the next row read",
       {Row("QUIZ", "q", 10, 100), Row("LEVELS", "a", 20, 100)},
       "1.9.5",
       "a:LEVELS",
       "",
       1},
      {"a row of a kind without a parser is skipped",
       {Row("FOR_OTHER_VERSION", "o", 10, 100)},
       "1.9.5",
       "",
       ""},
      {"a row its parser finds no data for is skipped",
       {Row("LEVELS", "a", 10, 100, R"("no_data": true)")},
       "1.9.5",
       "",
       ""},
      {"an unreadable minimum is skipped",
       {Row("LEVELS", "a", 10, 100, R"("min_version": "1.x")"), Row("LEVELS", "b", 20, 100)},
       "1.9.5",
       "b:LEVELS",
       "",
       1},
      {"rows in start order",
       {Row("LEVELS", "late", 50, 100), Row("LEVELS", "early", 10, 100)},
       "1.9.5",
       "early:LEVELS late:LEVELS",
       ""},
      {"an end past the last second saturates",
       {Row("LEVELS", "far", -10, INT64_MAX)},
       "1.9.5",
       "far:LEVELS",
       ""},
      {"a second row of one id is dropped",
       {Row("LEVELS", "a", 10, 100), Row("LEVELS", "a", 20, 100)},
       "1.9.5",
       "a:LEVELS",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The log is shared by all the cases, so errors left from one would be counted in the next.
    log->Errors.clear();
    auto events = Events(Config(c.rows), c.appVersion);
    // A row lands in one list or the other. A blueprint that needs a newer app goes to the
    // calendar as FOR_OTHER_VERSION, and the blueprint list stays empty.
    EXPECT_EQ(Listed(events->Events()), c.events);
    EXPECT_EQ(Listed(events->Blueprints()), c.blueprints);
    EXPECT_EQ(log->Errors.size(), c.errors);
  }
  // Start plus duration exceeds what 64 bits hold. A sum that wrapped would give an end in the
  // past; a capped one leaves the event running, which the listing alone doesn't prove.
  auto far = Events(Config({Row("LEVELS", "far", -10, INT64_MAX)}));
  ASSERT_EQ(far->Events().size(), 1u);
  EXPECT_TRUE(far->Events()[0]->IsRunning());
  log->Errors.clear();
  Events(Config({Row("QUIZ", "q", 10, 100)}));
  ASSERT_EQ(log->Errors.size(), 1u);
  // The logged message must carry both the reason and the offending type, so that a bad row can be
  // found from the log.
  EXPECT_NE(log->Errors[0].find("unknown type"), std::string::npos) << log->Errors[0];
  EXPECT_NE(log->Errors[0].find("QUIZ"), std::string::npos) << log->Errors[0];
}

TEST_F(EventsModelTest, TheCommonFieldsOfARow) {
  auto events = Events(Config({Row("LEVELS", "a", 10, 100, R"("banner": "b", "button_background": "bg",
      "trophy": "t", "description_tid": "d", "banner_text_tid": "bt", "new_event_notification": "n",
      "time_left_notification": "tl", "ribbon_text": "r", "tuto_title": "tt", "tuto_subtitle2": "s2",
      "tuto_explanation3": "e3", "tuto_image1": "i1", "seconds_remaining_to_send_notification": 60)")}));
  ASSERT_EQ(events->Events().size(), 1u);
  const EventModel& e = *events->Events()[0];
  EXPECT_EQ(e.StartTimestamp, kNow + 10);
  // The end is worked out from start and duration: 10 + 100 gives 110 after now.
  EXPECT_EQ(e.EndTimestamp, kNow + 110);
  EXPECT_EQ(e.EventBanner, "b");
  EXPECT_EQ(e.EventButtonBackground, "bg");
  EXPECT_EQ(e.EventTrophy, "t");
  EXPECT_EQ(e.DescriptionTid.Value(), "d");
  EXPECT_EQ(e.EventBannerText.Value(), "bt");
  EXPECT_EQ(e.NewEventNotification.Value(), "n");
  EXPECT_EQ(e.TimeLeftNotification.Value(), "tl");
  EXPECT_EQ(e.RibbonText.Value(), "r");
  EXPECT_EQ(e.TutoTitleTid.Value(), "tt");
  EXPECT_EQ(e.SecondsRemainingToSendNotification, 60);
  // The tutorial lists have three places whatever the row supplies. Keys count from 1 and places
  // from 0, so "tuto_subtitle2" is at index 1 and "tuto_explanation3" at index 2; missing ones
  // stay empty and keep the others in position.
  ASSERT_EQ(e.TutoSubtitleTids.size(), 3u);
  EXPECT_EQ(e.TutoSubtitleTids[1].Value(), "s2");
  EXPECT_EQ(e.TutoExplanationsTids[2].Value(), "e3");
  EXPECT_EQ(e.TutoImages, (std::vector<std::string>{"i1", "", ""}));
}

// Which action the state question calls, and with which event.
struct Asked {
  // Ids are appended rather than assigned, so an action called twice shows up as "rr" instead of
  // passing as "r".
  std::string current, next;
  int none = 0;
};

Asked Ask(const EventsModel& events) {
  Asked asked;
  events.DoOnCurrentEventState([&](const std::shared_ptr<EventModel>& e) { asked.current += e->EventId; },
                               [&](const std::shared_ptr<EventModel>& e) { asked.next += e->EventId; },
                               [&] { ++asked.none; });
  return asked;
}

TEST_F(EventsModelTest, TheCurrentTheNextOrNoEvent) {
  struct Event {
    const char* id;
    int64_t start, end;
  };
  struct Case {
    const char* name;
    std::vector<Event> events;
    int32_t level;
    std::string current, next;
    int none;
    // How many times the model raises its request signal for one question.
    int requested;
  };
  // A running event wins over an upcoming one, and among upcoming ones the earliest start wins,
  // then the first added. An end offset of 0 is already finished. Below level 3 even a running
  // event counts as none and no request is raised, whereas an empty calendar at level 5 still
  // raises one.
  const Case cases[] = {
      {"running", {{"r", -10, 10}}, 5, "r", "", 0, 1},
      {"upcoming", {{"u", 10, 20}}, 5, "", "u", 0, 1},
      {"running and upcoming", {{"u", 10, 20}, {"r", -10, 10}}, 5, "r", "", 0, 1},
      {"finished only", {{"f", -20, -10}, {"g", -20, 0}}, 5, "", "", 1, 1},
      {"nothing", {}, 5, "", "", 1, 1},
      {"equal latest starts: the first added",
       {{"f", -20, -10}, {"u1", 30, 40}, {"u2", 30, 50}},
       5,
       "",
       "u1",
       0,
       1},
      {"the upcoming that starts first", {{"u2", 30, 40}, {"u1", 20, 50}}, 5, "", "u1", 0, 1},
      {"below the events' level", {{"r", -10, 10}}, 2, "", "", 1, 0},
      {"at the events' level", {{"r", -10, 10}}, 3, "r", "", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetLevel(c.level);
    auto events = Events(Config({}));
    int requested = 0;
    // Subscribed before the events are added, so the expected count also shows that adding them
    // raises no request.
    auto subscription = events->OnEventRequested().Subscribe([&] { ++requested; });
    for (const Event& e : c.events)
      events->AddEvent(std::make_shared<LevelEventModel>(e.id, kNow + e.start, kNow + e.end));
    Asked asked = Ask(*events);
    EXPECT_EQ(asked.current, c.current);
    EXPECT_EQ(asked.next, c.next);
    EXPECT_EQ(asked.none, c.none);
    // Read before DoWithRunningEvent is called, so the count doesn't include anything that call
    // may raise.
    EXPECT_EQ(requested, c.requested);
    // The running event alone reaches DoWithRunningEvent; anything else is no event, once.
    std::string running;
    int noEvent = 0;
    events->DoWithRunningEvent([&](const std::shared_ptr<EventModel>& e) { running += e->EventId; },
                               [&] { ++noEvent; });
    EXPECT_EQ(running, c.current);
    // An upcoming event counts as none here, unlike in the question above. The level applies too:
    // at level 2 the running event is reported as no event.
    EXPECT_EQ(noEvent, c.current.empty() ? 1 : 0);
  }
}

TEST_F(EventsModelTest, TheLastFinishedEventAndAnEventById) {
  auto events = Events(Config({}));
  // "last" and "tie" start together at -30 but "tie" ends later. Getting "last" shows that the
  // choice goes by start and then by order of adding, not by end.
  for (auto [id, start, end] : {std::tuple{"old", -50, -40}, std::tuple{"last", -30, -20},
                                std::tuple{"tie", -30, -10}, std::tuple{"next", 10, 20}})
    events->AddEvent(std::make_shared<LevelEventModel>(id, kNow + start, kNow + end));
  std::string last;
  events->DoWithLastEvent([&](const std::shared_ptr<EventModel>& e) { last += e->EventId; });
  EXPECT_EQ(last, "last") << "the finished one that started last, the first of equal starts";
  // Runs from one second ago to one second ahead. While any event runs, the question about the
  // last one calls nothing.
  events->AddEvent(std::make_shared<LevelEventModel>("now", kNow - 1, kNow + 1));
  last.clear();
  events->DoWithLastEvent([&](const std::shared_ptr<EventModel>& e) { last += e->EventId; });
  EXPECT_EQ(last, "") << "an event runs";

  events->AddEvent(std::make_shared<LevelEventModel>("again", kNow - 60, kNow - 55));
  events->AddEvent(std::make_shared<LevelEventModel>("again2", kNow + 60, kNow + 65));
  // Adding a second event with a listed id would be dropped, so the id is changed after the event
  // has joined. The list is in start order, and +60 is the latest start, so back() is the event
  // just added.
  events->Events().back()->EventId = "again";  // the same id twice, one finished, one upcoming
  struct Case {
    CheckIfEventEnded check;
    int64_t start;
  };
  // With FALSE a finished event is accepted, so the one at -60 is found first. With TRUE it is
  // passed over and the search goes on to the one at +60.
  for (const Case& c :
       {Case{CheckIfEventEnded::FALSE, kNow - 60}, Case{CheckIfEventEnded::TRUE, kNow + 60}}) {
    int calls = 0;
    int64_t start = 0;
    events->DoWithEvent("again", c.check, [&](const std::shared_ptr<EventModel>& e) {
      ++calls;
      start = e->StartTimestamp;
    });
    // Two events match the id under FALSE, yet the action must run once.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(start, c.start);
  }
  int calls = 0;
  events->DoWithEvent("old", CheckIfEventEnded::TRUE, [&](const std::shared_ptr<EventModel>&) { ++calls; });
  EXPECT_EQ(calls, 0) << "finished, passed over";
  // Being stored doesn't depend on time: a finished event still counts.
  EXPECT_TRUE(events->HasEventStored("old"));
  EXPECT_FALSE(events->HasEventStored("missing"));
  // The configuration text built by Config holds no refresh time, and the model still reports 90.
  EXPECT_EQ(events->RankingRefreshTime(), 90);
}

TEST_F(EventsModelTest, AnAddedEventWritesOffOlderRecordsOfItsKindAndJoinsOnce) {
  auto events = Events(Config({}));
  // Reading an empty object gives the records a loaded state with nothing in it before the three
  // below are asked for.
  records->Read(*EventsTest::Json("{}")->AsDic());
  auto running = std::make_shared<LevelEventModel>("now", kNow - 1, kNow + 100);
  auto mine = records->GetPlayerEventModel(*running);
  auto other = records->GetPlayerEventModel(LevelEventModel("old", kNow - 100, kNow - 50));
  auto tournament = records->GetPlayerEventModel(TournamentEventModel(kNow - 100, kNow + 100));
  ASSERT_TRUE(mine && other && tournament);
  int added = 0;
  auto subscription = events->OnEventAdded().Subscribe([&] { ++added; });
  // Adding a running event marks the records of other events of its kind as rewarded. Its own
  // record and the tournament's must keep their state, or a player could lose a reward still due.
  events->AddEvent(running);
  EXPECT_TRUE(other->Rewarded);
  EXPECT_FALSE(mine->Rewarded) << "its own record";
  EXPECT_FALSE(tournament->Rewarded) << "another kind";
  // Put back so that the second add has something visible to change.
  other->Rewarded = false;
  events->AddEvent(std::make_shared<LevelEventModel>("now", kNow - 1, kNow + 100));
  EXPECT_TRUE(other->Rewarded) << "a second add of the id still writes off";
  EXPECT_EQ(events->Events().size(), 1u);
  // The repeated id neither grows the list nor announces anything, even though it came as a
  // different object.
  EXPECT_EQ(added, 1);
  // An upcoming event writes nothing off.
  other->Rewarded = false;
  events->AddEvent(std::make_shared<LevelEventModel>("later", kNow + 10, kNow + 100));
  EXPECT_FALSE(other->Rewarded);
  // The upcoming event does join and is announced; it just leaves the records alone.
  EXPECT_EQ(added, 2);
}

TEST_F(EventsModelTest, ATournamentFromItsBlueprint) {
  // The blueprint's own dates lie far in the past. They don't matter for the copy, which takes its
  // start and end from the call.
  auto events =
      Events(Config({Row("TOURNAMENT", "default", -100000, 1, R"("blue_print": true, "banner": "b")")}));
  events->AddEvent("t1", kNow - 5, kNow + 5, "missing", "cfg", "open");
  EXPECT_TRUE(events->Events().empty()) << "no blueprint of that name";
  events->AddEvent("t1", kNow - 5, kNow + 5, "default", "cfg", "open");
  ASSERT_EQ(events->Events().size(), 1u);
  // The copy must be a real tournament model, because the reward configuration and status are read
  // from that type.
  auto copy = std::dynamic_pointer_cast<TournamentEventModel>(events->Events()[0]);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->EventId, "t1");
  EXPECT_EQ(copy->EventBanner, "b");
  EXPECT_EQ(copy->RewardConfig, "cfg");
  EXPECT_EQ(copy->Status, "open");
  EXPECT_EQ(copy->StartTimestamp, kNow - 5);
  EXPECT_EQ(copy->EndTimestamp, kNow + 5);
  EXPECT_EQ(events->GetEventModelFromType("default")->RewardConfig, "") << "the blueprint keeps its own";
  // The dates, configuration and status all differ from the first call, so an update in place
  // would show up as "other".
  events->AddEvent("t1", kNow, kNow + 50, "default", "other", "x");
  ASSERT_EQ(events->Events().size(), 1u);
  EXPECT_EQ(events->Events()[0]->RewardConfig, "cfg") << "a listed id changes nothing";
  // A blueprint whose kind makes no copy adds nothing.
  auto levels = Events(Config({Row("LEVELS", "lv", -100000, 1, R"("blue_print": true)")}));
  // A level event's Duplicate returns null, as the last test shows, so there is nothing to add to
  // the calendar.
  levels->AddEvent("l1", kNow - 5, kNow + 5, "lv", "cfg", "open");
  EXPECT_TRUE(levels->Events().empty());
}

TEST_F(EventsModelTest, FarApartStartsKeepTheirOrder) {
  // 2 to the power 40, whose low 32 bits are all zero. Cut to 32 bits, the distance from near to
  // far would read as 0 and the two would seem to start together; half of it, used for the middle
  // event, has the same property.
  constexpr int64_t kFar = int64_t{1} << 40;
  // Both orders are needed: if the starts compared as equal, one of them could come out right
  // simply by keeping the order of adding.
  for (bool farFirst : {true, false}) {
    SCOPED_TRACE(farFirst ? "the far one added first" : "the near one added first");
    auto events = Events(Config({}));
    auto near = std::make_shared<LevelEventModel>("near", kNow + 10, kNow + 20);
    auto far = std::make_shared<LevelEventModel>("far", kNow + 10 + kFar, kNow + 20 + kFar);
    auto middle = std::make_shared<LevelEventModel>("middle", kNow + 10 + kFar / 2, kNow + 20 + kFar);
    for (const auto& e : farFirst ? std::vector{far, near, middle} : std::vector{near, far, middle})
      events->AddEvent(e);
    EXPECT_EQ(Listed(events->Events()), "near:LEVELS middle:LEVELS far:LEVELS");
  }
  // A difference that does not fit 32 bits keeps its sign.
  LevelEventModel a("a", 0, 1), b("b", (int64_t{1} << 32) + (int64_t{1} << 31), 1);
  EXPECT_LT(a.CompareTo(b), 0);
  // The difference is 6442450944. Its low 32 bits read as a signed number give -2147483648, so a
  // cut-down result would put b before a. The opposite comparison would keep its sign by luck,
  // which is why both directions are checked.
  EXPECT_GT(b.CompareTo(a), 0);
  EXPECT_EQ(a.CompareTo(a), 0);
}

TEST_F(EventsModelTest, AnEventsStateFollowsTheClock) {
  LevelEventModel event("e", kNow + 10, kNow + 20);
  struct Case {
    int64_t at;
    bool running, finished;
  };
  // The start second belongs to the event and the end second doesn't: running from +10 to +19,
  // finished at +20. Before the start it is neither.
  for (const Case& c : {Case{kNow + 9, false, false}, Case{kNow + 10, true, false},
                        Case{kNow + 19, true, false}, Case{kNow + 20, false, true}}) {
    // The clock takes ticks, so the Unix seconds are scaled and moved to the clock's own epoch.
    // The same event object is asked each time, so its state must be worked out from the clock at
    // each call and not stored.
    clock->SetUtcTicks(Engyn::Clock::UnixEpochTicks + c.at * Engyn::Clock::TicksPerSecond);
    EXPECT_EQ(event.IsRunning(), c.running) << c.at - kNow;
    EXPECT_EQ(event.IsFinished(), c.finished) << c.at - kNow;
  }
}

TEST_F(EventsModelTest, TheCopyUnderANewIdentityLeavesTheServersFields) {
  TournamentEventModel blueprint(*EventsTest::Json(
      Row("TOURNAMENT", "default", 0, 1, R"("banner": "b", "tuto_image2": "i2", "ribbon_text": "r")")));
  // These two fields are given per tournament when an event is added from a blueprint. They are
  // filled here so that a copy carrying them over would be noticed.
  blueprint.RewardConfig = "cfg";
  blueprint.Status = "open";
  blueprint.EventBigIcon = "big";
  blueprint.ButtonPositionColor = Engyn::Color(1.f, 0.f, 0.f, 1.f);
  auto copy = std::dynamic_pointer_cast<TournamentEventModel>(blueprint.Duplicate("t9", 5, 6));
  ASSERT_TRUE(copy);
  // The three arguments replace id, start and end; the texts, images, icon and colour checked
  // below come over from the blueprint.
  EXPECT_EQ(copy->EventId, "t9");
  EXPECT_EQ(copy->EventBanner, "b");
  EXPECT_EQ(copy->TutoImages[1], "i2");
  EXPECT_EQ(copy->RibbonText.Value(), "r");
  EXPECT_EQ(copy->EventBigIcon, "big");
  EXPECT_EQ(copy->ButtonPositionColor.r, 1.f);
  EXPECT_EQ(copy->ButtonPositionColor.g, 0.f);
  EXPECT_EQ(copy->RewardConfig, "");
  EXPECT_EQ(copy->Status, "");
  // Null is how a kind says it can't be copied, so a caller must check the result before using it.
  EXPECT_EQ(LevelEventModel("l", 0, 1).Duplicate("x", 0, 1), nullptr);
}

}  // namespace
