// Which bundle the map plays with, by the events' state: the tournament's while a tournament is
// current or next, the campaign's otherwise.
#include <gtest/gtest.h>

#include <typeinfo>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/events/EventsModel.hpp"
#include "game/events/LevelEventModel.hpp"
#include "game/events/TournamentEventModel.hpp"
#include "game/events/ui/TournamentEventHandler.hpp"
#include "game/events/ui/TournamentStartLevelPopupHandler.hpp"
#include "game/map/tests/BoardScreenParts.hpp"
#include "game/map/ui/StandardMapViewEventHandleFactory.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/modes/campaign/StandardEndLevelSaveHandler.hpp"
#include "game/modes/campaign/ui/NoEventModeHandlers.hpp"
#include "game/modes/infinite/InfiniteContentEndLevelSaveHandler.hpp"
#include "game/modes/ui/StandardStartLevelPopupHandler.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using Type = EventModel::EventType;

// Events whose state is set through their times: `start` orders them, and a running one started
// before now, an upcoming one starts after, a finished one has ended.
class FakeEventsModel : public EventsModel {
 public:
  FakeEventsModel() : EventsModel(*Lanternfold::Attributes::JsonAttrParser().ParseString("{}")->AsDic()) {}
  // Turns the offsets into times around now. A running event with start 5 begins at now - 995 and
  // ends at now + 99005; an upcoming one with start 50 begins at now + 50. For running events
  // start has to stay below 1000, or they would begin in the future.
  std::shared_ptr<EventModel> Add(Type type, int64_t start, bool running, bool finished = false) {
    const int64_t now = Lanternfold::Utils::TimeUtils::Timestamp();
    const int64_t begin = running || finished ? now - 1000 + start : now + start;
    // A finished event ends exactly at now, so these tests count an end equal to now as over.
    const int64_t end = finished ? now : begin + 100000;
    std::shared_ptr<EventModel> event =
        type == Type::TOURNAMENT
            ? std::shared_ptr<EventModel>(std::make_shared<TournamentEventModel>(begin, end))
            : std::make_shared<LevelEventModel>("", begin, end);
    // Works on a copy of the list and hands it back through SetEvents, leaving the events added
    // before in place and in order.
    auto events = Events();
    events.push_back(event);
    SetEvents(std::move(events));
    return event;
  }
  bool LevelAllows = true;

 protected:
  // Replaces the level check, so a test can close events to the player without setting up a level.
  bool PlayerLevelAllowsEvents() const override { return LevelAllows; }
};

// The arguments of one FakeEventsModel::Add call, so that a table row can describe its events
// before any model exists.
struct Event {
  Type type;
  int64_t start;
  bool running;
  bool finished = false;
};

// Each row builds a fresh events model and is asked twice, for the normal and the infinite
// campaign, because the choice of bundle must not depend on that flag while the wrapped save
// handler must.
TEST(BundleChoice, ATournamentCurrentOrNextGivesItsBundleAnythingElseTheCampaigns) {
  Engyn::HeadlessHost host;
  auto player = std::make_shared<PlayerModel>();
  struct Case {
    const char* name;
    std::vector<Event> events;
    bool levelAllows;
    int tournament;  // index of the event whose bundle is given; -1 for the campaign's
  };
  // The expected index follows the order in the row, not the order of starts: with upcoming
  // tournaments at 80 and 20 the second is expected, so index 1. The first tournament row shows
  // that a running level event wins over a tournament still to come.
  const Case cases[] = {
      {"no event", {}, true, -1},
      {"a running level event before an upcoming tournament",
       {{Type::LEVELS, 10, true}, {Type::TOURNAMENT, 50, false}},
       true,
       -1},
      {"an upcoming tournament", {{Type::TOURNAMENT, 50, false}}, true, 0},
      {"a running tournament", {{Type::LEVELS, 10, false}, {Type::TOURNAMENT, 5, true}}, true, 1},
      {"the upcoming one that starts first",
       {{Type::TOURNAMENT, 80, false}, {Type::TOURNAMENT, 20, false}},
       true,
       1},
      {"a finished tournament", {{Type::TOURNAMENT, 5, true, true}}, true, -1},
      {"a level too low", {{Type::TOURNAMENT, 5, true}}, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeEventsModel events;
    events.LevelAllows = c.levelAllows;
    // Keeps the created events in row order, so the index in the case can be compared with the
    // very object the bundle holds.
    std::vector<std::shared_ptr<EventModel>> added;
    for (const Event& e : c.events) added.push_back(events.Add(e.type, e.start, e.running, e.finished));
    for (bool infinite : {false, true}) {
      auto bundle = StandardMapViewEventHandleFactory::CreateEventHandler(&events, player, infinite);
      ASSERT_TRUE(bundle);
      // Null for a bundle of another kind; only the rows that expect a tournament use it.
      auto* tournament = dynamic_cast<TournamentEventHandler*>(bundle.get());
      if (c.tournament < 0) {
        // typeid compares the exact class, so a class derived from NoEventModeHandlers would fail
        // here.
        EXPECT_EQ(typeid(*bundle), typeid(NoEventModeHandlers));
        EXPECT_EQ(typeid(bundle->StartLevelPopupHandler()), typeid(StandardStartLevelPopupHandler));
      } else {
        ASSERT_NE(tournament, nullptr);
        EXPECT_EQ(tournament->Tournament(), added[static_cast<size_t>(c.tournament)]);
        EXPECT_EQ(typeid(bundle->StartLevelPopupHandler()), typeid(TournamentStartLevelPopupHandler));
      }
      // The wrapped campaign bundle keeps its form.
      if (infinite)
        EXPECT_EQ(typeid(bundle->Definition().EndLevelSaveHandler()),
                  typeid(InfiniteContentEndLevelSaveHandler));
      else
        EXPECT_EQ(typeid(bundle->Definition().EndLevelSaveHandler()), typeid(StandardEndLevelSaveHandler));
    }
  }
  // Without an events model no event is asked.
  EXPECT_EQ(typeid(*StandardMapViewEventHandleFactory::CreateEventHandler(nullptr, player, false)),
            typeid(NoEventModeHandlers));
}

// The hook gets a bare popup and a continuation that counts. No frame is stepped before the counts
// are read, so a hook that waited for an animation would leave wentOn at 0.
TEST(BundleChoice, TheTournamentsEndLevelHookGoesOnAtOnce) {
  Engyn::HeadlessHost host;
  TournamentEventHandler bundle(std::make_shared<PlayerModel>(),
                                std::make_shared<TournamentEventModel>(0, 10), false);
  int hooks = 0, wentOn = 0;
  bundle.EndLevelPopupView().DoWithEndLevelAndAnimationAction(
      [&](const EndLevelPopupView::EndLevelAndAnimation& hook) {
        ++hooks;
        Engyn::Ref<EndLevelPopupController> popup =
            Engyn::SceneObject::Create("Popup")->AddComponent<EndLevelPopupController>();
        hook(*popup, [&] { ++wentOn; });
      });
  EXPECT_EQ(hooks, 1);
  EXPECT_EQ(wentOn, 1);
}

TEST(EventsModel, WithoutAPlayerNoEventIsOffered) {
  // A plain EventsModel, not FakeEventsModel, whose override would answer the level question
  // without looking for a player.
  EventsModel events(
      *Lanternfold::Attributes::JsonAttrParser().ParseString(R"({"events":{"events":[{"id":1}]}})")->AsDic());
  // Both event actions, for a current and for an upcoming event, count into other, so a single
  // zero rules out both.
  int none = 0, other = 0;
  events.DoOnCurrentEventState([&](const std::shared_ptr<EventModel>&) { ++other; },
                               [&](const std::shared_ptr<EventModel>&) { ++other; }, [&] { ++none; });
  EXPECT_EQ(none, 1);
  EXPECT_EQ(other, 0);
  events.DoOnCurrentEventState(nullptr, nullptr, nullptr);  // absent actions are skipped
}

// For each row exactly one of the two actions must run. A running event with the level too low
// goes to the same action as no running event at all.
TEST(EventsModel, OnlyARunningEventReachesTheRunningEventsActionAndATournamentAsksForItsTutorial) {
  struct Case {
    const char* name;
    bool running, levelAllows;
    int action, none;
  };
  for (const Case& c : {Case{"running", true, true, 1, 0}, Case{"only upcoming", false, true, 0, 1},
                        Case{"running, level too low", true, false, 0, 1}}) {
    SCOPED_TRACE(c.name);
    FakeEventsModel events;
    events.LevelAllows = c.levelAllows;
    auto tournament =
        std::dynamic_pointer_cast<TournamentEventModel>(events.Add(Type::TOURNAMENT, 10, c.running));
    int action = 0, none = 0, asked = 0;
    // The event passes itself to its subscribers, which the address comparison checks.
    auto request = tournament->OnTryTriggerTutorial.Subscribe([&](TournamentEventModel& t) {
      EXPECT_EQ(&t, tournament.get());
      ++asked;
    });
    events.DoWithRunningEvent(
        [&](const std::shared_ptr<EventModel>& event) {
          ++action;
          // Only this call asks for the tutorial, so the number of requests has to equal the
          // number of times the action ran.
          std::dynamic_pointer_cast<TournamentEventModel>(event)->TryTriggerTutorial();
        },
        [&] { ++none; });
    EXPECT_EQ(action, c.action);
    EXPECT_EQ(none, c.none);
    EXPECT_EQ(asked, c.action);
    // Both actions may be absent, whether or not an event is running.
    events.DoWithRunningEvent(nullptr, nullptr);
  }
}

}  // namespace
