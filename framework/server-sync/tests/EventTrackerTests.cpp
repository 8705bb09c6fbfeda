// The event tracker on fakes: which way each event goes, the two batches and their bodies,
// numbering, answers and their errors, the lifecycle and the bounds.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/app-events/AppSource.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/server-sync/EventCommand.hpp"
#include "framework/server-sync/tests/TrackerTestKit.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::ServerSync;
using namespace TrackerTestKit;
using Attributes::AttrDic;
using Attributes::AttrPtr;
using Attributes::MakeAttr;
using Base::Error;
using Network::FakeHttpClient;

AttrPtr<AttrDic> Dic(std::string_view json) {
  return Parse(json)->AsDic();
}

// A name goes to the tracker's own list when it is one of the game lifecycle names or starts with
// "errors.", in upper or lower case; the rest become commands. Lifecycle names must match whole:
// game.started and xgame.start are ordinary, and so is errors without its dot. Without a queue
// even game.level_up stays in the list.
TEST(EventTrackerRouting, NamesGoToTheQueueOrTheTrackersOwnList) {
  struct Case {
    const char* name;
    bool withQueue;
    bool asCommand;
  };
  const Case cases[] = {
      {"game.level_up", true, true},    {"game.level_up", false, false},
      {"game.start", true, false},      {"GAME.Open", true, false},
      {"game.loading", true, false},    {"game.loaded", true, false},
      {"game.background", true, false}, {"game.restart", true, false},
      {"errors.sync", true, false},     {"Errors.Anything", true, false},
      {"errors", true, true},           {"game.started", true, true},
      {"xgame.start", true, true},      {"economy.gold_spending", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TrackerWorld w;
    if (c.withQueue) w.tracker->SetCommandQueue(w.queue);
    bool called = false;
    w.tracker->TrackEvent(c.name, nullptr, [&called](const std::optional<Error>&) { called = true; });
    EXPECT_EQ(w.queue->Commands.size(), c.asCommand ? 1u : 0u);
    EXPECT_EQ(w.tracker->PendingCount(), c.asCommand ? 0u : 1u);
    if (!c.asCommand) continue;
    const auto& added = w.queue->Commands[0];
    EXPECT_EQ(added.Cmd->Name(), "event");
    auto args = added.Cmd->Arguments()->AsDic();
    EXPECT_EQ(args->GetValue("type")->ToString(), c.name);
    // A command carries the device facts; its callback reaches the caller's delegate.
    EXPECT_EQ(Json(args->Get("data")),
              R"({"client":{"mobile":{"uid":"fake-device-id","device":"Fake Phone","language":"en",)"
              R"("country":"ES","adid":"","adid_enabled":false,"rooted":false,"os":"14"}}})");
    added.Callback(nullptr, std::nullopt);
    EXPECT_TRUE(called);
  }
}

TEST(EventTrackerRouting, DataSetupHandlersSeeEveryEventFirst) {
  TrackerWorld w;
  w.tracker->SetCommandQueue(w.queue);
  // The handler writes into the dictionary that is sent, and both routes must show it. The system
  // event is tracked with null data, so a dictionary has to be made for it before the handlers
  // run.
  w.tracker->DataSetup().Add([](const AttrPtr<AttrDic>& data) { data->SetValue("player", 7); });
  w.tracker->TrackEvent("game.level_up", Dic(R"({"a":1})"), nullptr);
  w.tracker->TrackSystemEvent("system.thing", nullptr, nullptr);
  EXPECT_EQ(w.queue->Commands[0].Cmd->Arguments()->AsDic()->Get("data")->AsDic()->GetValue("player")->ToInt(),
            7);
  EXPECT_EQ(Json(w.tracker->Pending()[0]->Data), R"({"player":7})");
}

// One Send makes two posts. game.start takes the unsafe client to unauthorized/track and has no
// num; system.purchase takes the normal client to track and is numbered 1. Both bodies carry the
// same common block, which is why it is written once here.
TEST(EventTrackerBatches, BothPostsCarryTheExactBodies) {
  TrackerWorld w;
  w.device->AdId = "ad-123";
  w.device->AdEnabled = true;
  w.tracker->TrackSystemEvent("game.start", nullptr, nullptr);
  w.tracker->TrackSystemEvent("system.purchase", Dic(R"({"sku":"gold_1"})"), nullptr);
  EXPECT_TRUE(w.tracker->Send());
  ASSERT_EQ(Paths(*w.unsafe), std::vector<std::string>{"unauthorized/track"});
  ASSERT_EQ(Paths(*w.http), std::vector<std::string>{"track"});
  const std::string common =
      R"({"plat":"android","ver":"1.2-345","ts":1767225600,"dts":0,"client":{"mobile":{"uid":"fake-device-id",)"
      R"("device":"Fake Phone","language":"en","country":"ES","adid":"ad-123","adid_enabled":true,)"
      R"("rooted":false,"os":"14"}}})";
  EXPECT_EQ(BodyText(*w.unsafe->Requests()[0]),
            R"({"common":)" + common + R"(,"events":[{"type":"game.start","ts":1767225600,"data":{}}]})");
  EXPECT_EQ(BodyText(*w.http->Requests()[0]),
            R"({"common":)" + common +
                R"(,"events":[{"type":"system.purchase","ts":1767225600,"data":{"sku":"gold_1"},"num":1}]})");
  const auto& request = *w.http->Requests()[0];
  EXPECT_EQ(request.Timeout(), 30.0f);
  EXPECT_EQ(w.tracker->PendingCount(), 0u);
}

TEST(EventTrackerBatches, WithoutASessionOnlyTheUnauthorisedBatchIsPosted) {
  // The false argument leaves the player without a session. game.start and errors.sync may be
  // posted regardless, whereas system.purchase needs a session and waits.
  TrackerWorld w(false);
  w.tracker->TrackSystemEvent("game.start", nullptr, nullptr);
  w.tracker->TrackSystemEvent("errors.sync", nullptr, nullptr);
  w.tracker->TrackSystemEvent("system.purchase", nullptr, nullptr);
  w.tracker->Send();
  ASSERT_EQ(w.unsafe->Requests().size(), 1u);
  EXPECT_EQ(EventsOf(*w.unsafe->Requests()[0]), (std::vector<std::string>{"game.start", "errors.sync"}));
  EXPECT_TRUE(w.http->Requests().empty());
  ASSERT_EQ(w.tracker->PendingCount(), 1u);
  EXPECT_EQ(w.tracker->Pending()[0]->Num, Event::NoNum);  // numbered only when posted
  // The login brings a session: the waiting event goes, numbered from 1.
  w.users->Session = "s1";
  w.tracker->Send();
  ASSERT_EQ(w.http->Requests().size(), 1u);
  EXPECT_EQ(EventsOf(*w.http->Requests()[0]), std::vector<std::string>{"system.purchase#1"});
}

TEST(EventTrackerBatches, WithoutAnUnsafeClientTheDefaultOneCarriesBoth) {
  TrackerWorld w;
  // Taking the unsafe client away must not lose the unauthorised batch: it goes through the normal
  // client, still to its own path and ahead of the authorised one.
  w.tracker->SetUnsafeHttpClient(nullptr);
  w.tracker->TrackSystemEvent("game.start", nullptr, nullptr);
  w.tracker->TrackSystemEvent("system.purchase", nullptr, nullptr);
  w.tracker->Send();
  EXPECT_EQ(Paths(*w.http), (std::vector<std::string>{"unauthorized/track", "track"}));
}

// An event keeps the number of its first post. After the 503, a.one and a.two go out again as 1
// and 2 and a.three continues with 3, so a repeated event can be recognised by its number. Reset
// clears the numbers and the counter but keeps the events, which are then numbered from 1 again.
TEST(EventTrackerNumbering, NumbersAreKeptWhenResentAndStartAgainAfterReset) {
  TrackerWorld w;
  TrackerWorld::Answer(*w.http, 503);
  w.tracker->TrackSystemEvent("a.one", nullptr, nullptr);
  w.tracker->TrackSystemEvent("a.two", nullptr, nullptr);
  w.tracker->Send();
  w.tracker->TrackSystemEvent("a.three", nullptr, nullptr);
  w.tracker->Send();
  ASSERT_EQ(w.http->Requests().size(), 2u);
  EXPECT_EQ(EventsOf(*w.http->Requests()[0]), (std::vector<std::string>{"a.one#1", "a.two#2"}));
  EXPECT_EQ(EventsOf(*w.http->Requests()[1]), (std::vector<std::string>{"a.one#1", "a.two#2", "a.three#3"}));
  EXPECT_FALSE(w.tracker->Synced());
  w.tracker->Reset();
  TrackerWorld::Answer(*w.http, 200, "{}");
  w.tracker->Send();
  EXPECT_EQ(EventsOf(*w.http->Requests()[2]), (std::vector<std::string>{"a.one#1", "a.two#2", "a.three#3"}));
  EXPECT_EQ(w.tracker->PendingCount(), 0u);
  w.tracker->TrackSystemEvent("a.four", nullptr, nullptr);
  // Without this reset a.four would go on from the three already posted and be number 4.
  w.tracker->Reset();
  w.tracker->Send();
  EXPECT_EQ(EventsOf(*w.http->Requests()[3]), std::vector<std::string>{"a.four#1"});
  EXPECT_TRUE(w.errors.empty());
}

TEST(EventTrackerNumbering, AResetReleasesTheAuthorisedRequestInFlight) {
  TrackerWorld w;
  // NextFrame holds the answer back until Update is called, which leaves the request in flight
  // while the test calls Reset.
  TrackerWorld::Answer(*w.http, 200, "{}", FakeHttpClient::Timing::NextFrame);
  int settled = 0;
  w.tracker->TrackSystemEvent("a.one", nullptr, [&settled](const std::optional<Error>&) { ++settled; });
  w.tracker->Send();
  EXPECT_TRUE(w.tracker->Sending());
  EXPECT_FALSE(w.tracker->Send());  // deferred behind the one in flight
  // Reset drops the flight but not the event, which loses its number and waits for a later Send.
  // The late answer belongs to the numbering before the reset and must not settle it.
  w.tracker->Reset();
  EXPECT_FALSE(w.tracker->Sending());
  w.http->Update();
  EXPECT_EQ(settled, 0);  // the released answer is ignored
  ASSERT_EQ(w.tracker->PendingCount(), 1u);
  EXPECT_EQ(w.tracker->Pending()[0]->Num, Event::NoNum);
}

// A batch still in flight when the tracker goes is released with it: a connection that is never
// answered would otherwise keep its callback, its flight and its batch for good.
TEST(EventTrackerNumbering, DisposeReleasesBothRequestsInFlight) {
  TrackerWorld w;
  // The answer is ready but held, so the Update after Dispose would run the callback if the
  // request were still attached.
  TrackerWorld::Answer(*w.unsafe, 200, "{}", FakeHttpClient::Timing::NextFrame);
  int settled = 0;
  w.tracker->TrackSystemEvent("game.start", nullptr, [&settled](const std::optional<Error>&) { ++settled; });
  w.tracker->Send();
  ASSERT_EQ(w.unsafe->PendingCount(), 1u);
  w.tracker->Dispose();
  w.unsafe->Update();
  EXPECT_EQ(settled, 0);  // released: its answer reaches nothing
}

// 503, 408 and 475 count as recoverable: an ordinary event stays in the list for the next Send. An
// urgent one takes its first answer as final, failure included, so its caller is told at once and
// no resend follows.
TEST(EventTrackerAnswers, UrgentEventsAreSettledByTheFirstAnswerOthersWaitOutARecoverableOne) {
  for (int status : {503, 408, 475}) {
    SCOPED_TRACE(status);
    TrackerWorld w;
    TrackerWorld::Answer(*w.http, status);
    std::vector<std::string> settled;
    // Copies the name into the returned callback, which outlives this call; a 503 on the urgent
    // event is recorded as "urgent:503".
    auto note = [&settled](std::string name) {
      return [&settled, name](const std::optional<Error>& e) {
        settled.push_back(name + ":" + (e ? std::to_string(e->Code) : "ok"));
      };
    };
    w.tracker->TrackSystemEvent("a.normal", nullptr, note("normal"));
    w.tracker->TrackUrgentSystemEvent("a.urgent", nullptr, note("urgent"));  // sent at once
    // The urgent call took the waiting normal event along in the same request, where it became
    // number 1; that is the number it still has when resent below.
    ASSERT_EQ(w.http->Requests().size(), 1u);
    EXPECT_EQ(settled, std::vector<std::string>{"urgent:" + std::to_string(status)});
    ASSERT_EQ(w.tracker->PendingCount(), 1u);
    EXPECT_TRUE(w.errors.empty());
    TrackerWorld::Answer(*w.http, 200, "{}");
    w.tracker->Send();
    EXPECT_EQ(settled.back(), "normal:ok");
    EXPECT_EQ(EventsOf(*w.http->Requests()[1]), std::vector<std::string>{"a.normal#1"});
  }
}

TEST(EventTrackerAnswers, AClientErrorSettlesTheBatchAndRaisesHttpResponse) {
  TrackerWorld w;
  // The error in the body wins over the status: callers see code 12, not 400. A 400 is final, so
  // the event leaves the list although it was refused, and the tracker's error event reports the
  // same code as the delegate.
  TrackerWorld::Answer(*w.http, 400, R"({"error":{"code":12,"message":"bad event"}})");
  std::optional<Error> seen;
  w.tracker->TrackSystemEvent("a.one", nullptr, [&seen](const std::optional<Error>& e) { seen = e; });
  w.tracker->Send();
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(seen->Code, 12);
  EXPECT_EQ(seen->Msg, "bad event");
  EXPECT_EQ(w.tracker->PendingCount(), 0u);
  ASSERT_EQ(w.errors.size(), 1u);
  EXPECT_EQ(w.errors[0].Type, EventTrackerErrorType::HttpResponse);
  EXPECT_EQ(w.errors[0].Err.Code, 12);
  // A body that does not read leaves the status's own error.
  TrackerWorld::Answer(*w.http, 404, "not json");
  w.tracker->TrackSystemEvent("a.two", nullptr, nullptr);
  w.tracker->Send();
  ASSERT_EQ(w.errors.size(), 2u);
  EXPECT_EQ(w.errors[1].Err.Code, 404);
}

// A lost session arrives in two ways: status 482 with an empty body, or status 400 whose body
// holds code 482. If the batch's session is still the current one, SessionLost is raised. If a new
// login has replaced it, the answer concerns the old session, and a warning is given so that the
// new one is not reported as lost.
TEST(EventTrackerAnswers, SessionLostOnlyForTheCurrentSession) {
  struct Case {
    const char* answer;
    bool sessionChanged;
  };
  const Case cases[] = {{"", false}, {"", true}, {R"({"error":{"code":482,"message":"gone"}})", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.answer) + (c.sessionChanged ? " changed" : " same"));
    TrackerWorld w;
    w.tracker->TrackSystemEvent("a.one", nullptr, nullptr);
    w.tracker->TrackSystemEvent("a.two", nullptr, nullptr);
    // The session is changed from inside the reply, after the request was made under the old one;
    // doing it before Send would simply send the batch under s2.
    w.http->On(TrackerWorld::Base, [&w, &c](const Network::HttpRequest&) {
      if (c.sessionChanged) w.users->Session = "s2";  // a new login while the batch was out
      return FakeHttpClient::MakeResponse(*c.answer ? 400 : 482, c.answer);
    });
    w.tracker->Send();
    EXPECT_EQ(w.tracker->PendingCount(), 0u);
    if (!c.sessionChanged) {
      ASSERT_EQ(w.errors.size(), 1u);
      EXPECT_EQ(w.errors[0].Type, EventTrackerErrorType::SessionLost);
      EXPECT_TRUE(w.warnings.empty());
    } else {
      EXPECT_TRUE(w.errors.empty());
      ASSERT_EQ(w.warnings.size(), 1u);
      EXPECT_EQ(w.warnings[0].first, EventTrackerWarningType::OldSession);
      EXPECT_EQ(w.warnings[0].second, "Tried to send authorized track 'a.one', 'a.two' with old session id.");
    }
  }
}

TEST(EventTrackerAnswers, AnAnswerThatDoesNotReadSettlesNothingAndIsRetried) {
  TrackerWorld w;
  // A 200 whose body cannot be parsed does not tell whether the events were taken, so it is
  // handled like a recoverable failure: they stay in the list and go again under the same number.
  TrackerWorld::Answer(*w.http, 200, "{not json");
  int settled = 0;
  w.tracker->TrackSystemEvent("a.one", nullptr, [&settled](const std::optional<Error>&) { ++settled; });
  w.tracker->Send();
  EXPECT_EQ(settled, 0);
  EXPECT_EQ(w.tracker->PendingCount(), 1u);
  EXPECT_TRUE(w.errors.empty());
  TrackerWorld::Answer(*w.http, 200, "{}");
  w.tracker->Send();
  EXPECT_EQ(settled, 1);
  EXPECT_EQ(EventsOf(*w.http->Requests()[1]), std::vector<std::string>{"a.one#1"});
}

// A bound of 0 switches the check off. With 10, the failed first post starts the interval and the
// second Send comes 11 seconds later, beyond the bound, so one OutOfSync error is raised.
TEST(EventTrackerAnswers, OutOfSyncOnlyWithAPositiveBound) {
  for (int bound : {0, 10}) {
    SCOPED_TRACE(bound);
    TrackerWorld w;
    w.tracker->MaxOutOfSyncInterval = bound;
    w.tracker->Start();
    TrackerWorld::Answer(*w.unsafe, 503);
    w.tracker->Send();  // "game.start" fails: out of sync from now
    w.clock->Advance(11);
    w.tracker->Send();
    if (bound == 0) {
      EXPECT_TRUE(w.errors.empty());
    } else {
      ASSERT_EQ(w.errors.size(), 1u);
      EXPECT_EQ(w.errors[0].Type, EventTrackerErrorType::OutOfSync);
      EXPECT_EQ(w.errors[0].Err.Msg, "Too much time passed without sync.");
    }
  }
}

// Start tracks game.start and puts one item with interval 5 in the scheduler. Going to the
// background and restarting both send straight away instead of waiting for a tick. The restart
// also stops the tracker, and the next loaded event starts it again.
TEST(EventTrackerLifecycle, StartLoadedBackgroundRestartInOrderAndOncePerTracker) {
  TrackerWorld w;
  w.tracker->SetAppEvents(w.events);
  w.tracker->Start();
  EXPECT_EQ(w.scheduler->items.size(), 1u);
  EXPECT_EQ(w.scheduler->items[0].interval, 5.0f);
  w.events->TriggerGameWasLoaded();
  w.scheduler->Tick();
  w.events->TriggerWillGoBackground();  // tracked, then sent at once
  w.events->TriggerGameWillRestart();   // tracked, sent, stopped and reset
  EXPECT_FALSE(w.tracker->Running());
  EXPECT_TRUE(w.scheduler->items.empty());
  w.events->TriggerGameWasLoaded();  // started again, but nothing tracked twice
  EXPECT_TRUE(w.tracker->Running());
  w.tracker->Send();
  // Collected over the requests, since the test fixes the order of the events and not how they are
  // split between posts. Each name shows up once, although the loaded event was triggered twice.
  std::vector<std::string> posted;
  for (const auto& r : w.unsafe->Requests())
    for (const auto& e : EventsOf(*r)) posted.push_back(e);
  EXPECT_EQ(posted,
            (std::vector<std::string>{"game.start", "game.loaded", "game.background", "game.restart"}));
  EXPECT_TRUE(w.http->Requests().empty());
}

TEST(EventTrackerLifecycle, GameOpenCarriesItsOriginWithTokensMasked) {
  struct Case {
    std::optional<std::string> source;
    const char* origin;
  };
  const Case cases[] = {
      {std::nullopt, R"({"source":"app","detail":""})"},
      {"others://load-external-user?userId=5&privilegedToken=abc",
       R"({"source":"others","detail":"userId=5&privilegedToken=***"})"},
      {"push://open?campaign=spring&Security_TOKEN=x&b",
       R"({"source":"push","detail":"campaign=spring&Security_TOKEN=***&b"})"},
      {"https://moss.example/play?access%74oken=1&x=2#top",
       R"({"source":"url","detail":"https://moss.example/play?access%74oken=***&x=2#top"})"},
      {"https://moss.example/play", R"({"source":"url","detail":"https://moss.example/play"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source.value_or("(none)"));
    TrackerWorld w;
    w.tracker->SetAppEvents(w.events);
    w.events->SetSource(c.source ? AppEvents::AppSource(*c.source) : AppEvents::AppSource());
    w.events->RaiseOpenedFromSource();
    ASSERT_EQ(w.tracker->PendingCount(), 1u);
    EXPECT_EQ(w.tracker->Pending()[0]->Name, "game.open");
    EXPECT_EQ(Json(w.tracker->Pending()[0]->Data->Get("origin")), c.origin);
  }
}

// The sign of the amount picks the event name: -5 gives gold_spending, 30 gives gold_earning.
// Without a potential amount the amount itself is used, here -5. With 30 out of 40 the lost amount
// is 40 - 30 = 10 if IsExcessLost is set, otherwise 0.
TEST(EventTrackerOperations, ResourcesFunnelsAndLevels) {
  struct Case {
    int amount;
    bool excessLost;
    std::optional<int> potential;
    const char* name;
    const char* operation;
  };
  const Case cases[] = {
      {-5, false, std::nullopt, "economy.gold_spending",
       R"({"category":"shop","subcategory":"pack","amount":-5,"potential_amount":-5,"lost_amount":0,"type":"gold"})"},
      {30, false, 40, "economy.gold_earning",
       R"({"category":"shop","subcategory":"pack","amount":30,"potential_amount":40,"lost_amount":0,"type":"gold"})"},
      {30, true, 40, "economy.gold_earning",
       R"({"category":"shop","subcategory":"pack","amount":30,"potential_amount":40,"lost_amount":10,"type":"gold"})"},
  };
  for (const auto& c : cases) {
    TrackerWorld w;
    w.tracker->SetCommandQueue(w.queue);
    ResourceOperation op;
    op.ResourceName = "gold";
    op.Amount = c.amount;
    op.Category = "shop";
    op.Subcategory = "pack";
    op.ItemId = "i1";
    op.ItemId2 = "i2";
    op.IsExcessLost = c.excessLost;
    if (c.potential) op.SetPotentialAmount(*c.potential);
    // The caller's data has its own operation dictionary; the resource fields must be merged into
    // it rather than replace it.
    op.AdditionalData = Dic(R"({"operation":{"extra":1}})");
    w.tracker->TrackResource(op);
    ASSERT_EQ(w.queue->Commands.size(), 1u);
    auto args = w.queue->Commands[0].Cmd->Arguments()->AsDic();
    EXPECT_EQ(args->GetValue("type")->ToString(), c.name);
    auto data = args->Get("data")->AsDic();
    std::string expected = c.operation;
    // Position 1 is just after the opening brace, as the caller's own key comes ahead of the added
    // fields.
    expected.insert(1, R"("extra":1,)");
    EXPECT_EQ(Json(data->Get("operation")), expected);
    EXPECT_EQ(Json(data->Get("item")), R"({"reference":"i1","reference2":"i2"})");
  }
  TrackerWorld w;
  w.tracker->SetCommandQueue(w.queue);
  // The two flags are auto-completion and system event, in that order. The second step is a system
  // one, so it skips the queue and lands in the list, which is why the queue holds two commands
  // after three calls.
  w.tracker->TrackFunnel({"tutorial_1", "onboarding", true, false, nullptr});
  w.tracker->TrackFunnel({"tutorial_2", "onboarding", false, true, Dic(R"({"k":"v"})")});
  w.tracker->TrackLevelUp(12, nullptr);
  ASSERT_EQ(w.queue->Commands.size(), 2u);
  auto funnel = w.queue->Commands[0].Cmd->Arguments()->AsDic();
  EXPECT_EQ(funnel->GetValue("type")->ToString(), "game.funnel");
  EXPECT_EQ(Json(funnel->Get("data")->AsDic()->Get("funnel")),
            R"({"step":"tutorial_1","type":"onboarding","auto_completed":true})");
  ASSERT_EQ(w.tracker->PendingCount(), 1u);  // the system funnel step waits in the list
  EXPECT_EQ(Json(w.tracker->Pending()[0]->Data),
            R"({"k":"v","funnel":{"step":"tutorial_2","type":"onboarding","auto_completed":false}})");
  auto level = w.queue->Commands[1].Cmd->Arguments()->AsDic();
  EXPECT_EQ(level->GetValue("type")->ToString(), "game.level_up");
  EXPECT_EQ(Json(level->Get("data")->AsDic()->Get("game")), R"({"basic":{"level":12}})");
}

// Event names are data and must not be treated as a format string, where {0} would be replaced and
// a lone brace could throw. The resource name is likewise put unchanged between "economy." and
// "_earning".
TEST(EventTrackerBounds, NamesWithBracesAreTrackedVerbatim) {
  TrackerWorld w;
  w.tracker->SetCommandQueue(w.queue);
  for (const char* name : {"x.{", "x.}", "x.{0}", "x.{1:bad}", "{{{"}) {
    EXPECT_NO_THROW(w.tracker->TrackEvent(name, nullptr, nullptr));
    EXPECT_EQ(w.queue->Commands.back().Cmd->Arguments()->AsDic()->GetValue("type")->ToString(), name);
  }
  ResourceOperation op;
  op.ResourceName = "{0}}";
  EXPECT_NO_THROW(w.tracker->TrackResource(op));
  EXPECT_EQ(w.queue->Commands.back().Cmd->Arguments()->AsDic()->GetValue("type")->ToString(),
            "economy.{0}}_earning");
}

// The list limit follows from the numbers: one urgent event in flight and 2100 others make 2101,
// and 101 are dropped, leaving 2000. Dropped are a.e0 to a.e100, the oldest that are not urgent,
// and their delegates are told.
TEST(EventTrackerBounds, ThePendingListAndTheBatchAreBounded) {
  TrackerWorld w;
  TrackerWorld::Answer(*w.http, 503);
  int dropped = 0;
  auto count = [&dropped](const std::optional<Error>& e) {
    // The first urgent event calls this too, with its 503, so the message is checked to count
    // drops alone.
    if (e && e->Msg == LanternfoldEventTracker::DroppedText) ++dropped;
  };
  w.tracker->TrackUrgentSystemEvent("a.urgent", nullptr, count);  // answered 503 at once: settled
  TrackerWorld::Answer(*w.http, 200, "{}", FakeHttpClient::Timing::NextFrame);
  w.tracker->TrackUrgentSystemEvent("a.urgent", nullptr, count);  // held in flight
  for (int i = 0; i < 2100; ++i) w.tracker->TrackSystemEvent("a.e" + std::to_string(i), nullptr, count);
  EXPECT_EQ(w.tracker->PendingCount(), LanternfoldEventTracker::MaxPendingEvents);
  EXPECT_EQ(dropped, 101);
  EXPECT_EQ(w.tracker->Pending()[0]->Name, "a.urgent");  // urgent ones stay
  EXPECT_EQ(w.tracker->Pending()[1]->Name, "a.e101");    // the oldest others went
  w.http->Update();                                      // the urgent one settles
  EXPECT_EQ(w.tracker->PendingCount(), LanternfoldEventTracker::MaxPendingEvents - 1);
  w.tracker->Send();
  ASSERT_EQ(w.http->Requests().size(), 3u);
  const auto batch = EventsOf(*w.http->Requests()[2]);
  // One batch takes at most MaxBatchEvents; the rest of the list waits for a later Send.
  ASSERT_EQ(batch.size(), LanternfoldEventTracker::MaxBatchEvents);
  // The two urgent events used numbers 1 and 2. The dropped ones had not been posted and used up
  // none, so a.e101 gets 3.
  EXPECT_EQ(batch[0], "a.e101#3");
}

}  // namespace
