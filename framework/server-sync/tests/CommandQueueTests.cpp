/*
 * Drives a CommandQueue through fakes for clock, HTTP, session, scheduler and app events, and
 * checks the JSON it posts, the callbacks it runs and the errors it reports. A test typically sets
 * an answer with http->On, adds commands, then sends through scheduler->Tick or queue->Send;
 * answers set with NextFrame timing wait for http->Update. QueueWorld holds one queue and what it
 * recorded, and serves both as the fixture's base and as a local object for each table row. Time
 * moves only when a test moves the fake clock, so the expected texts can spell out their
 * timestamps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/server-sync/CommandQueue.hpp"
#include "framework/server-sync/EventCommand.hpp"
#include "framework/server-sync/SyncCommand.hpp"
#include "framework/server-sync/tests/QueueTestKit.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::ServerSync;
using namespace QueueTestKit;
using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrPtr;
using Attributes::MakeAttr;
using Base::Error;
using Network::FakeHttpClient;
using Network::HttpRequest;
using Network::HttpResponse;

// The Unix second at which the fake clock starts; the expected JSON texts spell it out as
// 1767225600, so both must change together.
constexpr int64_t T0 = 1'767'225'600;
// The queue appends "?session_id=s1" to this, yet answers registered under the bare text still
// reach its requests.
const std::string Url = "https://moss.test/u1/d1/packet";

// Reading the command from JSON fixes its cid and ts, so an expected request text can name them.
std::shared_ptr<Command> Stored(std::string_view json) {
  return std::make_shared<Command>(Parse(json));
}
// Being atomic, it makes its packet leave on the next send without a Flush, even with auto-sync
// off.
std::shared_ptr<Command> Atomic(const std::string& cid) {
  return Stored(R"({"cid":")" + cid + R"(","cmd":"messages.get","atomic":true,"ts":1})");
}

// Answers every command of the request, with `extra` merged into the answer.
FakeHttpClient::Responder SettleAll(std::string push = {}) {
  // push is captured by value because the responder runs long after this call has returned.
  return [push](const HttpRequest& req) {
    auto body = Parse(BodyText(req))->AsDic();
    auto commands = MakeAttr<AttrDic>();
    const auto list = body->Get("commands")->AsList();
    for (const auto& cmd : *list) {
      auto entry = MakeAttr<AttrDic>();
      entry->Set("response", MakeAttr<AttrDic>());
      commands->Set(cmd->AsDic()->GetValue("cid")->ToString(), entry);
    }
    auto packet = MakeAttr<AttrDic>();
    packet->Set("commands", commands);
    auto packets = MakeAttr<AttrDic>();
    // Keyed by the request's own pid and cids, so one responder fits whatever packet arrives,
    // resends included. Pid 1 holding c1 gives
    // {"packets":{"1":{"commands":{"c1":{"response":{}}}}}}.
    packets->Set(body->GetValue("pid")->ToString(), packet);
    auto answer = MakeAttr<AttrDic>();
    answer->Set("packets", packets);
    if (!push.empty()) answer->Set("push", Parse(push));
    return FakeHttpClient::MakeResponse(200, Json(answer));
  };
}

// One queue with its fakes; tables of cases make one per case.
struct QueueWorld {
  std::shared_ptr<Engyn::FakeClock> clock = std::make_shared<Engyn::FakeClock>();
  // Members are initialised in the order written, so the fake clock is in place before the queue
  // below is built. The clock it replaces is kept for the destructor.
  std::shared_ptr<Engyn::IClock> previous = Engyn::Clock::Set(clock);
  std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
  std::shared_ptr<Connectivity::FakeSessionWatcher> session =
      std::make_shared<Connectivity::FakeSessionWatcher>();
  std::shared_ptr<TestEndpoint> endpoint = std::make_shared<TestEndpoint>();
  std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>();
  std::shared_ptr<AppEvents::FakeAppEvents> events = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<FakeEventTracker> tracker = std::make_shared<FakeEventTracker>();
  std::shared_ptr<CommandQueue> queue = std::make_shared<CommandQueue>(endpoint, session, http, scheduler);
  std::vector<GeneralErrorRecord> errors;
  std::vector<Connectivity::ConnectivityStatus> changes;

  // The handlers capture this, so a world must stay where it was made.
  QueueWorld() {
    queue->SetEventTracker(tracker);
    queue->SetAppEvents(events);
    queue->GeneralError().Add([this](CommandQueueErrorType t, const Error& e) { errors.push_back({t, e}); });
    queue->ConnectivityChange().Add([this](Connectivity::ConnectivityStatus s) { changes.push_back(s); });
    http->On(Url, SettleAll());
  }
  // Dispose comes first, while errors and changes still exist: they are declared after the queue
  // and so destroyed before it. Offset and clock are global, so they are put back; a world made
  // inside a test returns the clock to the fixture's one.
  ~QueueWorld() {
    queue->Dispose();
    Utils::TimeUtils::SetOffset(Utils::TimeSpan::Zero());
    Engyn::Clock::Set(previous);
  }
  size_t Posted() const { return http->Requests().size(); }
  const HttpRequest& Last() const { return *http->Requests().back(); }
  std::string LastBody() const { return BodyText(Last()); }
  // The data of the events with this name as JSON text, in tracking order, so a test can compare
  // whole payloads.
  std::vector<std::string> Tracked(const std::string& name) const {
    std::vector<std::string> out;
    for (const auto& e : tracker->Events)
      if (e.Name == name) out.push_back(Json(e.Data));
    return out;
  }
};

// GoogleTest makes a new fixture for each test, so no pid, ack or error carries over from one to
// the next.
struct QueueTest : testing::Test, QueueWorld {};

TEST_F(QueueTest, ExactRequestTextsPingSyncEventAndAcks) {
  http->On(Url, SettleAll(R"({"commands":{"k":{"cid":"p1","cmd":"hello","ts":1,"args":{}}}})"));
  queue->Start();
  scheduler->Tick();
  ASSERT_EQ(Posted(), 1u);
  EXPECT_EQ(LastBody(), R"({"pid":1,"ts":1767225600})");
  EXPECT_EQ(Last().Url(), Url + "?session_id=s1");
  EXPECT_EQ(Last().Method(), HttpRequest::MethodType::POST);
  EXPECT_EQ(Last().GetHeader("Content-Type"), "application/json");
  EXPECT_EQ(Last().GetHeader("Accept"), "application/json");
  EXPECT_EQ(Last().Priority(), Network::HttpRequestPriority::High);
  EXPECT_EQ(Last().Timeout(), 60.0f);
  EXPECT_TRUE(Last().CompressBody());
  EXPECT_TRUE(Last().AcceptCompressed());

  http->On(Url, SettleAll());
  queue->SetAutoSync([] { return Parse(R"({"level":3})"); });
  queue->Add(Stored(R"({"cid":"e1","cmd":"event","ts":5,"args":{"type":"won","data":{}}})"));
  clock->Advance(20);
  scheduler->Tick();
  ASSERT_EQ(Posted(), 2u);
  const std::string body = LastBody();
  // The queue makes the sync command itself, so its cid is not known beforehand. It is read back
  // from index 1, behind e1 at index 0.
  const std::string syncId =
      Parse(body)->AsDic()->Get("commands")->AsList()->Get(1)->AsDic()->GetValue("cid")->ToString();
  // Two times meet here. The sync command has the time of this send, 1767225600 + 20, while the
  // packet's own ts is still that of the earlier exchange. The next packet shows 1767225620.
  EXPECT_EQ(body, R"({"commands":[{"cid":"e1","cmd":"event","ts":5,"args":{"type":"won","data":{}}},)"
                  R"({"cid":")" +
                      syncId +
                      R"(","cmd":"sync","ts":1767225620,"args":{"key":"data","value":{"level":3}}}],)"
                      R"("pid":2,"ts":1767225600,"acks":["p1"]})");

  // Unchanged state: the flushed empty packet, with the acks of the last answer.
  scheduler->Tick();
  EXPECT_EQ(LastBody(), R"({"pid":3,"ts":1767225620,"acks":["e1",")" + syncId + R"("]})");
  // Reset starts the pids at 1 again but keeps the sync time, and the state already settled does
  // not leave once more.
  queue->Reset();
  scheduler->Tick();
  EXPECT_EQ(LastBody(), R"({"pid":1,"ts":1767225620})");
}

TEST_F(QueueTest, RecoverableFailureResendsSamePidWithBoundedBackoff) {
  http->On(Url, 503);
  queue->Start();
  queue->Add(Atomic("c1"));
  scheduler->Tick();
  EXPECT_FALSE(queue->Synced());
  EXPECT_EQ(changes, (std::vector{Connectivity::ConnectivityStatus::Disconnected}));
  // One entry, for the change itself; the payload is compared whole.
  EXPECT_EQ(Tracked("sync.change"), (std::vector<std::string>{R"({"game":{"synced":false}})"}));
  // The whole text is kept because a resend must repeat the packet exactly, pid and ts included,
  // and not open a new one.
  const std::string first = LastBody();
  scheduler->Tick();
  EXPECT_EQ(LastBody(), first);
  // Each failure raises the time-out by a tenth: 60, 66, 72.6 and so on up to the cap of 300.
  // Since 60 * 1.1^17 is about 303, the 100 ticks below reach the cap with plenty to spare.
  EXPECT_FLOAT_EQ(Last().Timeout(), 66.0f);
  scheduler->Tick();
  EXPECT_FLOAT_EQ(Last().Timeout(), 72.6f);
  for (int i = 0; i < 100; ++i) scheduler->Tick();
  EXPECT_FLOAT_EQ(Last().Timeout(), 300.0f);
  // A 503 counts as recoverable: it changes the connectivity but is not reported as a general
  // error.
  EXPECT_TRUE(errors.empty());

  http->On(Url, SettleAll());
  scheduler->Tick();
  EXPECT_EQ(LastBody(), first);
  EXPECT_TRUE(queue->Synced());
  EXPECT_EQ(changes.back(), Connectivity::ConnectivityStatus::Connected);
  scheduler->Tick();
  EXPECT_EQ(LastBody(), R"({"pid":2,"ts":1767225600,"acks":["c1"]})");
  // A single good answer puts the time-out back from 300 to its base of 60.
  EXPECT_FLOAT_EQ(Last().Timeout(), 60.0f);
}

TEST_F(QueueTest, PacketSettledOverTwoAnswersNamingTheSamePid) {
  std::vector<std::string> calls;
  auto record = [&](const std::string& name) {
    return [&calls, name](const AttrPtr<Attr>& r, const std::optional<Error>& e) {
      calls.push_back(name + (e ? " error" : " ok"));
    };
  };
  queue->Start();
  queue->Add(Atomic("c1"), record("c1"));
  queue->Add(Atomic("c2"), record("c2"));
  // This callback belongs to the packet, not to a command, and must wait until both c1 and c2 are
  // settled.
  queue->Flush([&](const std::optional<Error>& e) { calls.push_back(e ? "packet error" : "packet ok"); });
  // Settles c1 alone. The cid "zz" is in no packet and is passed over, and c2 keeps packet 1 in
  // the sent list.
  http->On(Url, 200, R"({"packets":{"1":{"commands":{"c1":{"response":{"n":1}},"zz":{"response":{}}}}}})");
  queue->Send(nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"c1 ok"}));
  EXPECT_EQ(queue->SentPacketCount(), 1u);
  // This answers the request for pid 2 but names pid 1, so c2 is settled by an answer to another
  // packet. The keys "x" and "9" match no sent packet and must do no harm.
  http->On(
      Url, 200,
      R"({"packets":{"x":{},"9":{},"1":{"commands":{"c2":{"response":{"error":{"message":"no","code":3}}}}}}})");
  scheduler->Tick();
  EXPECT_EQ(LastBody(), R"({"pid":2,"ts":1767225600,"acks":["c1"]})");
  // A failed command still settles the packet: the error goes to c2's callback, and the packet
  // itself ends as ok.
  EXPECT_EQ(calls, (std::vector<std::string>{"c1 ok", "c2 error", "packet ok"}));
  EXPECT_EQ(queue->SentPacketCount(), 0u);
  scheduler->Tick();
  // c2 is acked although its answer was an error, for an ack says that the answer arrived and not
  // that it was good.
  EXPECT_EQ(LastBody(), R"({"pid":3,"ts":1767225600,"acks":["c2"]})");
}

TEST_F(QueueTest, PushesAreAckedHandledOrNotAndRunOnce) {
  auto receiver = std::make_shared<CountingReceiver>();
  // Only "gift" gets a handler, so the pushed "unknown" shows what happens to a command nobody
  // takes.
  receiver->RegisterCommand("gift", CommandCallback());
  queue->SetCommandReceiver(receiver);
  queue->Start();
  const std::string push =
      R"({"commands":{"a":{"cid":"g1","cmd":"gift","ts":1,"args":{}},"b":{"cid":"u1","cmd":"unknown","ts":1}}})";
  http->On(Url, SettleAll(push));
  scheduler->Tick();
  EXPECT_EQ(receiver->Runs, (std::vector<std::string>{"g1"}));
  // The ack was lost: the back end pushes the same command again.
  scheduler->Tick();
  // Both are acked, u1 too, although nothing handled it.
  EXPECT_EQ(LastBody(), R"({"pid":2,"ts":1767225600,"acks":["g1","u1"]})");
  EXPECT_EQ(receiver->Runs, (std::vector<std::string>{"g1"}));
  http->On(Url, SettleAll());
  scheduler->Tick();
  // The second push of the same cids is acked again but did not run again: running once and acking
  // each time are kept apart.
  EXPECT_EQ(LastBody(), R"({"pid":3,"ts":1767225600,"acks":["g1","u1"]})");
  scheduler->Tick();
  // The last answer pushed nothing, so the acks are gone after having been sent.
  EXPECT_EQ(LastBody(), R"({"pid":4,"ts":1767225600})");
  EXPECT_TRUE(errors.empty());
}

TEST_F(QueueTest, SendDuringRequestIsDeferredAndRunsOnce) {
  // With NextFrame an answer is held until http->Update, which leaves the request open for the
  // calls below.
  http->On(Url, SettleAll(), FakeHttpClient::Timing::NextFrame);
  std::vector<int> finished;
  queue->Add(Atomic("c1"));
  queue->Send([&] { finished.push_back(0); });
  // This send and the next arrive while the first request is out, so they share one follow-up that
  // also takes c2. The first Update finishes 0 and posts the follow-up; the second finishes 1 and
  // 2.
  queue->Send([&] { finished.push_back(1); });
  queue->Add(Atomic("c2"));
  queue->Send([&] { finished.push_back(2); });
  scheduler->Tick();  // a scheduled send during the request is skipped
  EXPECT_EQ(Posted(), 1u);
  http->Update();
  EXPECT_EQ(finished, (std::vector<int>{0}));
  EXPECT_EQ(Posted(), 2u);
  http->Update();
  EXPECT_EQ(finished, (std::vector<int>{0, 1, 2}));
  // Nothing is left to deliver, and no third request may come from having deferred two sends.
  http->Update();
  EXPECT_EQ(Posted(), 2u);
}

TEST_F(QueueTest, AppEventHooks) {
  events->TriggerGameWasLoaded();
  EXPECT_TRUE(queue->Running());
  // Loading the game starts the queue with one scheduled item, not yet a request.
  EXPECT_EQ(scheduler->items.size(), 1u);
  EXPECT_EQ(scheduler->items[0].interval, 20.0f);
  // Going to the background posts at once instead of waiting for the 20-second item.
  events->TriggerWillGoBackground();
  EXPECT_EQ(Posted(), 1u);
  // Left at 12:00:00, back with the clock at 11:59:00.
  clock->AdvanceWall(-60);
  events->TriggerWasOnBackground();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].Type, CommandQueueErrorType::ClockChange);
  EXPECT_EQ(errors[0].Err.Msg, "Clock changed to the past");
  EXPECT_EQ(errors[0].Err.Code, 0);
  // A clock change noticed on the device is reported to listeners but not tracked, unlike the one
  // answered with status 472 in GeneralErrorRows.
  EXPECT_TRUE(Tracked("errors.sync").empty());
  // In the example above the clock now reads 12:01:00, later than the time of leaving, so the
  // return adds no second error.
  clock->AdvanceWall(120);
  events->TriggerWasOnBackground();
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(QueueTest, RestartSendsLastPacketThenDropsAndResets) {
  http->On(Url, SettleAll(), FakeHttpClient::Timing::NextFrame);
  int answered = 0;
  queue->SetAutoSync([] { return Parse("{}"); });
  events->TriggerGameWasLoaded();
  queue->Add(Atomic("c1"), [&](const AttrPtr<Attr>&, const std::optional<Error>&) { ++answered; });
  events->TriggerGameWillRestart();
  EXPECT_FALSE(queue->Running());
  ASSERT_EQ(Posted(), 1u);
  // With auto-sync off for the last send, only the waiting command left.
  EXPECT_EQ(Parse(LastBody())->AsDic()->Get("commands")->AsList()->Count(), 1);
  http->Update();
  // The restart dropped the sent packet along with its callbacks, so the late answer finds nothing
  // to settle.
  EXPECT_EQ(answered, 0);
  // Auto-sync was off for the last send alone; left off, the next run would not save by itself.
  EXPECT_TRUE(queue->AutoSyncEnabled());
  events->TriggerGameWasLoaded();
  EXPECT_TRUE(queue->Running());
  scheduler->Tick();
  http->Update();
  // The restart reset the numbering, so the new run opens with pid 1.
  EXPECT_EQ(Parse(LastBody())->AsDic()->GetValue("pid")->ToInt(), 1);
}

TEST_F(QueueTest, UnsentSyncIsSentAgainAfterRestartButSettledOneIsNot) {
  queue->SetAutoSync([] { return Parse(R"({"coins":5})"); });
  auto syncs = [&] {
    int n = 0;
    const auto list = Parse(LastBody())->AsDic()->Get("commands")->AsList();
    for (const auto& cmd : *list)
      if (cmd->AsDic()->GetValue("cmd")->ToString() == "sync") ++n;
    return n;
  };
  http->On(Url, SettleAll(), FakeHttpClient::Timing::NextFrame);
  events->TriggerGameWasLoaded();
  scheduler->Tick();
  EXPECT_EQ(syncs(), 1);
  events->TriggerGameWillRestart();  // the answer to the sync never comes
  events->TriggerGameWasLoaded();
  scheduler->Tick();
  EXPECT_EQ(syncs(), 1);
  // Delivers the answer that settles the sync; this is the only difference from the first restart,
  // where the save had to leave again.
  http->Update();
  events->TriggerGameWillRestart();
  events->TriggerGameWasLoaded();
  scheduler->Tick();
  // What is known about the stored state outlives the restart, so the same coins do not leave
  // again.
  EXPECT_EQ(syncs(), 0);
}

// Two different saves that a 32-bit tree hash cannot tell apart: the second must still leave.
TEST_F(QueueTest, SavesAlikeInA32BitHashAreBothSent) {
  auto save = [](int i) {
    auto dic = MakeAttr<AttrDic>();
    dic->SetValue("coins", "v" + std::to_string(i));
    return dic;
  };
  std::unordered_map<int32_t, int> seen;
  int first = -1, second = -1;
  // The pair is searched for rather than written down, so it follows whatever GetHashCode does. If
  // the hash spreads evenly, 400000 values over 2^32 results give about 19 equal pairs, so the
  // search should end well before its limit.
  for (int i = 0; i < 400000 && first < 0; ++i) {
    auto [it, added] = seen.emplace(save(i)->GetHashCode(), i);
    // emplace keeps the entry already there, so it->second is the earlier index and i the later
    // one.
    if (!added) first = it->second, second = i;
  }
  ASSERT_GE(first, 0) << "no two saves alike in 32 bits";
  ASSERT_EQ(save(first)->GetHashCode(), save(second)->GetHashCode());
  int current = first;
  // The callback reads current afresh at each send, so assigning second below is enough to change
  // the state.
  queue->SetAutoSync([&] { return AttrPtr<Attr>(save(current)); });
  queue->Send(nullptr);
  // Only a part of the body is matched, as the cid of the sync is not known here.
  EXPECT_NE(LastBody().find(R"("value":{"coins":"v)" + std::to_string(first) + "\"}"), std::string::npos);
  current = second;
  queue->Send(nullptr);
  EXPECT_NE(LastBody().find(R"("value":{"coins":"v)" + std::to_string(second) + "\"}"), std::string::npos)
      << LastBody();
}

TEST_F(QueueTest, GeneralErrorRows) {
  struct Case {
    const char* name;
    std::function<void(QueueWorld&)> arrange;
    CommandQueueErrorType type;
    std::string message;  // a regex
    // The code in the reported Error, which need not be the tracked one: status 400 gives 0 here
    // and 400 in httpCode, while the "error" row gives 9 here and 0 there.
    int32_t code;
    // Goes into the tracked event as error_code; it is 0 for a failure that did not come from an
    // HTTP status.
    int32_t httpCode;
  } cases[] = {
      {"482", [](QueueWorld& t) { t.http->On(Url, 482); }, CommandQueueErrorType::SessionLost, "HTTP error",
       482, 482},
      {"472", [](QueueWorld& t) { t.http->On(Url, 472); }, CommandQueueErrorType::ClockChange, "HTTP error",
       472, 472},
      {"400", [](QueueWorld& t) { t.http->On(Url, 400); }, CommandQueueErrorType::HttpResponse,
       "messages\\.get, ", 0, 400},
      {"not a tree", [](QueueWorld& t) { t.http->On(Url, 200, "[1]"); }, CommandQueueErrorType::InvalidJson,
       "Could not parse json response\\.", 1, 0},
      {"not json", [](QueueWorld& t) { t.http->On(Url, 200, "{oops"); }, CommandQueueErrorType::InvalidJson,
       "Error reading data.*", 1, 0},
      {"error", [](QueueWorld& t) { t.http->On(Url, 200, R"({"error":{"message":"boom","code":9}})"); },
       CommandQueueErrorType::ResponseJson, "boom", 9, 0},
      {"packet error",
       [](QueueWorld& t) { t.http->On(Url, 200, R"({"packets":{"1":{"error":{"message":"bad packet"}}}})"); },
       CommandQueueErrorType::ResponseJson, "bad packet", 2, 0},
      {"exception",
       [](QueueWorld& t) {
         // Thrown while the queue asks for the state during a send; it must come out as a general
         // error and not escape from Send.
         t.queue->SetAutoSync([]() -> AttrPtr<Attr> { throw std::runtime_error("state broken"); });
       },
       CommandQueueErrorType::Exception, "state broken", 5, 0},
      {"setup throws", [](QueueWorld& t) { t.endpoint->Throws = true; }, CommandQueueErrorType::Exception,
       "setup failed", 5, 0},
  };
  for (const auto& c : cases) {
    // A new world for each row, because the "packet error" answer names pid 1, which must be the
    // packet this row sends.
    QueueWorld t;
    c.arrange(t);
    // The 400 row expects this command's name, "messages.get", in its message.
    t.queue->Add(Atomic("c1"));
    t.queue->Send(nullptr);
    ASSERT_EQ(t.errors.size(), 1u) << c.name;
    EXPECT_EQ(t.errors[0].Type, c.type) << c.name;
    // regex_match tests the whole message, not a part of it, so the 400 row allows nothing after
    // "messages.get, ".
    EXPECT_TRUE(std::regex_match(t.errors[0].Err.Msg, std::regex(c.message)))
        << c.name << ": " << t.errors[0].Err.Msg;
    EXPECT_EQ(t.errors[0].Err.Code, c.code) << c.name;
    const std::string tracked = R"({"error":{"sync":{"error_type":)" +
                                std::to_string(static_cast<int>(c.type)) + R"(,"error_desc":")" +
                                t.errors[0].Err.Msg + R"(","error_code":)" + std::to_string(c.httpCode) +
                                "}}}";
    EXPECT_EQ(t.Tracked("errors.sync"), (std::vector<std::string>{tracked})) << c.name;
  }
}

// A back end that stores every "sync" it answers without an error, as the real one does.
struct StoringBackend {
  std::vector<std::string> Stored;
  FakeHttpClient::Responder Responder() {
    // The responder refers to this object, so the backend must still exist whenever a request is
    // answered.
    return [this](const HttpRequest& req) {
      auto body = Parse(BodyText(req))->AsDic();
      auto commands = MakeAttr<AttrDic>();
      AttrPtr<Attr> list;
      // An empty packet has no "commands" field at all. It skips the loop and is still answered,
      // with an empty dictionary under its pid.
      if (body->TryGet("commands", list))
        for (const auto& cmd : *list->AsList()) {
          const auto dic = cmd->AsDic();
          if (dic->GetValue("cmd")->ToString() == "sync")
            Stored.push_back(Json(dic->Get("args")->AsDic()->Get("value")));
          auto entry = MakeAttr<AttrDic>();
          entry->Set("response", MakeAttr<AttrDic>());
          commands->Set(dic->GetValue("cid")->ToString(), entry);
        }
      auto packet = MakeAttr<AttrDic>();
      packet->Set("commands", commands);
      auto packets = MakeAttr<AttrDic>();
      packets->Set(body->GetValue("pid")->ToString(), packet);
      auto answer = MakeAttr<AttrDic>();
      answer->Set("packets", packets);
      return FakeHttpClient::MakeResponse(200, Json(answer));
    };
  }
};

int SyncsIn(const HttpRequest& req) {
  int n = 0;
  AttrPtr<Attr> list;
  // A body without "commands" counts as 0, which lets callers pass an empty packet too.
  if (Parse(BodyText(req))->AsDic()->TryGet("commands", list))
    for (const auto& cmd : *list->AsList())
      if (cmd->AsDic()->GetValue("cmd")->ToString() == "sync") ++n;
  return n;
}

// Every way a packet holding a "sync" can end without the back end storing it: the unchanged
// state must leave again, and once stored it must not.
TEST_F(QueueTest, ASaveNotStoredIsSentAgainEveryWay) {
  const std::string save = R"({"coins":7})";
  struct Case {
    const char* way;
    // Answers the first send (the packet holding the "sync") in this way, or makes it.
    std::function<void(QueueWorld&)> refuse;
    // True just for the row that leaves the storing back end in place, so its first send already
    // stores the save.
    bool storedFirst = false;
  };
  // Refuses the first command of the packet, which is the sync as nothing else was added. The
  // error sits in that command's own response, and the packet itself carries none.
  const auto commandError = [](const HttpRequest& req) {
    auto body = Parse(BodyText(req))->AsDic();
    const auto cmd = body->Get("commands")->AsList()->Get(0)->AsDic();
    return FakeHttpClient::MakeResponse(
        200, R"({"packets":{")" + body->GetValue("pid")->ToString() + R"(":{"commands":{")" +
                 cmd->GetValue("cid")->ToString() +
                 R"(":{"response":{"error":{"message":"refused","code":3}}}}}}})");
  };
  const std::vector<Case> cases = {
      {"stored at once", [](QueueWorld&) {}, true},
      {"packet error",
       [](QueueWorld& t) { t.http->On(Url, 200, R"({"packets":{"1":{"error":{"message":"refused"}}}})"); }},
      {"command error", [&](QueueWorld& t) { t.http->On(Url, commandError); }},
      {"answer-wide error", [](QueueWorld& t) { t.http->On(Url, 200, R"({"error":{"message":"down"}})"); }},
      {"time-out", [](QueueWorld& t) { t.http->On(Url, 408); }},
      {"cut connection", [](QueueWorld& t) { t.http->On(Url, 475); }},
      {"no answer at all", [](QueueWorld& t) { t.http->On(Url, 600); }},
      {"answer cut short", [](QueueWorld& t) { t.http->On(Url, 200, R"({"packets":{"1":{"comm)"); }},
      {"refused status", [](QueueWorld& t) { t.http->On(Url, 400); }},
      {"the 64-packet drop",
       [](QueueWorld& t) {
         t.http->On(Url, 200, "{}");  // answered, never settled
         t.queue->Send(nullptr);
         // The save left in packet 1. With 64 more unsettled packets there are 65, one above the
         // bound, so the oldest is dropped and the save with it.
         for (int i = 0; i < 64; ++i) {
           t.queue->Add(Atomic("c" + std::to_string(i)));
           t.queue->Send(nullptr);
         }
         ASSERT_EQ(t.queue->SentPacketCount(), 64u);
       }},
      {"taken out of the open packet",
       [](QueueWorld& t) {
         t.http->On(Url, 200, "{}", {}, FakeHttpClient::Timing::NextFrame);
         // Off for now, so that the packet in flight holds c1 and not the save.
         t.queue->SetAutoSyncEnabled(false);
         t.queue->Add(Atomic("c1"));
         t.queue->Send(nullptr);  // in flight
         t.queue->SetAutoSyncEnabled(true);
         t.queue->Update();  // the save waits in the open packet
         // Exactly 1, although the test accepts everything: c1 is already in the sent packet, and
         // Remove takes only what waits in the open one.
         ASSERT_EQ(t.queue->Remove([](const PackedCommand&) { return true; }), 1);
         // Ends the open request; otherwise the sends of the common checks below would be
         // deferred.
         t.http->Update();
       }},
      {"reset before the answer",
       [](QueueWorld& t) {
         t.http->On(Url, 200, "{}", {}, FakeHttpClient::Timing::NextFrame);
         t.queue->Send(nullptr);
         // Forgets the sent packet before its answer arrives, so nothing can confirm the save any
         // more and it has to leave again.
         t.queue->Reset();
         t.http->Update();
       }},
  };
  for (const auto& c : cases) {
    QueueWorld t;
    StoringBackend backend;
    t.http->On(Url, backend.Responder());
    t.queue->SetAutoSync([&save] { return Parse(save); });
    c.refuse(t);
    if (t.Posted() == 0) t.queue->Send(nullptr);  // the first send, unless the way made it
    EXPECT_EQ(backend.Stored.size(), c.storedFirst ? 1u : 0u) << c.way;
    t.http->On(Url, backend.Responder());
    t.queue->Send(nullptr);
    t.queue->Send(nullptr);
    // The save must be there exactly once. None would mean the queue took it for stored when it
    // was not; two would mean it sent it after the back end had it.
    EXPECT_EQ(backend.Stored, (std::vector<std::string>{save})) << c.way;
    const size_t before = t.Posted();
    t.queue->Send(nullptr);
    // Makes sure that a request went out, or the next check would look at an older one.
    ASSERT_GT(t.Posted(), before) << c.way;
    EXPECT_EQ(SyncsIn(t.Last()), 0) << c.way << ": stored, so not sent again";
  }
}

// A refused older save settled after a newer one was stored does not hide the newer one, and a
// stored older answer arriving late does not count over a newer stored one.
TEST_F(QueueTest, TheStoredHashFollowsTheNewestStoredSave) {
  StoringBackend backend;
  std::string save = R"({"coins":1})";
  queue->SetAutoSync([&save] { return Parse(save); });
  http->On(Url, 200, R"({"packets":{"1":{"error":{"message":"refused"}}}})");
  queue->Send(nullptr);
  save = R"({"coins":2})";
  http->On(Url, backend.Responder());
  // The back end now holds 2, and that is the state later saves are measured against, not the
  // refused 1.
  queue->Send(nullptr);
  save = R"({"coins":1})";  // back to the refused state: the back end holds 2, so 1 leaves
  queue->Send(nullptr);
  // Adds nothing: {"coins":1} was stored by the send before, so the list ends with it once.
  queue->Send(nullptr);
  EXPECT_EQ(backend.Stored, (std::vector<std::string>{R"({"coins":2})", R"({"coins":1})"}));
}

TEST_F(QueueTest, UnreadableAnswerKeepsPacketForResend) {
  http->On(Url, 200, "{oops");
  queue->Add(Atomic("c1"));
  queue->Send(nullptr);
  const std::string first = LastBody();
  http->On(Url, SettleAll());
  queue->Send(nullptr);
  // An unreadable answer says nothing about c1, so the same text goes out again under the same
  // pid.
  EXPECT_EQ(LastBody(), first);
  EXPECT_EQ(queue->SentPacketCount(), 0u);
}

TEST_F(QueueTest, OutOfSyncOnlyWhenIntervalSetAndExceeded) {
  http->On(Url, 503);
  queue->Start();
  scheduler->Tick();
  clock->Advance(500);
  scheduler->Tick();
  // The last sync is 500 seconds old and sending has failed throughout, yet without an interval no
  // error is raised.
  EXPECT_TRUE(errors.empty());
  queue->MaxOutOfSyncInterval = 30;
  // The time runs from the last sync, not from setting the interval: 531 seconds against a limit
  // of 30.
  clock->Advance(31);
  scheduler->Tick();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].Type, CommandQueueErrorType::OutOfSync);
  EXPECT_EQ(errors[0].Err.Msg, "Too much time passed without sync.");
  EXPECT_EQ(
      Tracked("errors.sync").back(),
      R"({"error":{"sync":{"error_type":4,"error_desc":"Too much time passed without sync.","error_code":0}}})");
}

TEST_F(QueueTest, ThrowingListenersNeitherStallTheQueueNorKeepAcks) {
  queue->Start();
  queue->CommandResponse().Add(
      [](const Command&, const AttrPtr<Attr>&) { throw std::runtime_error("listener"); });
  queue->Add(Atomic("c1"),
             [](const AttrPtr<Attr>&, const std::optional<Error>&) { throw std::runtime_error("cb"); });
  std::vector<std::string> thrown;
  // This handler throws as well, after noting the message. The queue must survive that without
  // reporting it, so the list holds just the two errors from the listener and the callback.
  queue->GeneralError().Add([&](CommandQueueErrorType t, const Error& e) {
    thrown.push_back(e.Msg);
    throw std::runtime_error("handler");
  });
  queue->Send(nullptr);
  // The order shows that the CommandResponse listeners run before the command's own callback, and
  // that a throw in the first does not stop the second.
  EXPECT_EQ(thrown, (std::vector<std::string>{"listener", "cb"}));
  scheduler->Tick();
  EXPECT_EQ(Posted(), 2u);
  // c1 is acked although both of its handlers threw; the packet after this one shows that the ack
  // is sent only once.
  EXPECT_EQ(LastBody(), R"({"pid":2,"ts":1767225600,"acks":["c1"]})");
  scheduler->Tick();
  EXPECT_EQ(LastBody(), R"({"pid":3,"ts":1767225600})");
}

TEST_F(QueueTest, ThrowingPushIsReportedAndStillAcked) {
  queue->SetCommandReceiver(std::make_shared<CountingReceiver>());
  http->On(Url, SettleAll(R"({"commands":{"a":{"cid":"x1","cmd":"explode"}}})"));
  queue->Flush(std::function<void()>());
  queue->Send(nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].Type, CommandQueueErrorType::Exception);
  http->On(Url, SettleAll());
  queue->Flush(std::function<void()>());
  queue->Send(nullptr);
  // An ack is owed for a push that threw, too; otherwise the back end could push the failing
  // command again.
  EXPECT_EQ(LastBody(), R"({"pid":2,"ts":1767225600,"acks":["x1"]})");
}

TEST_F(QueueTest, EmptyFlushedPacketIsSettledByItsDelivery) {
  int settled = 0;
  queue->Flush([&] { ++settled; });
  queue->Send(nullptr);
  EXPECT_EQ(LastBody(), R"({"pid":1,"ts":1767225600})");
  // There is no command whose answer could settle an empty packet, so the delivery does, and the
  // packet does not stay in the sent list.
  EXPECT_EQ(settled, 1);
  EXPECT_EQ(queue->SentPacketCount(), 0u);
}

TEST_F(QueueTest, UnsettledSentPacketsAreBoundedAndTheOldestFails) {
  // Delivered but settling nothing, so each loop leaves one more packet in the sent list. The
  // 65th, with c64, passes the bound of 64 and c0 fails.
  http->On(Url, 200, "{}");
  std::vector<std::string> failed;
  for (int i = 0; i < 65; ++i) {
    const std::string cid = "c" + std::to_string(i);
    queue->Add(Atomic(cid), [&failed, cid](const AttrPtr<Attr>&, const std::optional<Error>& e) {
      if (e) failed.push_back(cid + ": " + e->Msg);
    });
    queue->Send(nullptr);
  }
  EXPECT_EQ(queue->SentPacketCount(), 64u);
  EXPECT_EQ(failed, (std::vector<std::string>{"c0: Packet dropped before it was answered."}));
}

TEST_F(QueueTest, WaitingEventsAreBoundedButSavesKept) {
  session->SetSession(Connectivity::SessionMode::Offline);
  std::vector<std::string> dropped;
  for (int i = 0; i < 2003; ++i) {
    const std::string name = "e" + std::to_string(i);
    queue->Add(std::make_shared<EventCommand>(name, nullptr),
               [&dropped, name](const AttrPtr<Attr>&, const std::optional<Error>& e) {
                 if (e) dropped.push_back(name);
               });
    // The sync makes 2004 commands in all. Were it counted towards the bound of 2000, a fourth
    // event, e3, would be dropped as well.
    if (i == 5) queue->Add(std::make_shared<SyncCommand>(Parse("{}")));
  }
  queue->Send(nullptr);
  EXPECT_EQ(Posted(), 0u);
  EXPECT_EQ(dropped, (std::vector<std::string>{"e0", "e1", "e2"}));
  // This local events hides the fixture's member of the same name.
  int events = 0, syncs = 0;
  for (const auto& p : *queue->OpenPacket()) (p.Command->Name() == "sync" ? syncs : events)++;
  EXPECT_EQ(events, 2000);
  EXPECT_EQ(syncs, 1);
}

TEST_F(QueueTest, AnswersPastTheBoundsAreInvalidJson) {
  struct Case {
    const char* name;
    // The large body is well-formed: 8388608 letters plus the 8 characters around them, so its
    // size is what fails it.
    std::string body;
    // Left empty where only the error type is checked and the wording is left open.
    std::string message;
  } cases[] = {
      {"too large", R"({"x":")" + std::string((8u << 20), 'a') + R"("})", "Answer too large."},
      {"too deep", std::string(100000, '[') + std::string(100000, ']'), ""},
  };
  for (const auto& c : cases) {
    QueueWorld t;
    t.http->On(Url, 200, c.body);
    t.queue->Flush(std::function<void()>());
    t.queue->Send(nullptr);
    ASSERT_EQ(t.errors.size(), 1u) << c.name;
    EXPECT_EQ(t.errors[0].Type, CommandQueueErrorType::InvalidJson) << c.name;
    if (!c.message.empty()) {
      EXPECT_EQ(t.errors[0].Err.Msg, c.message);
    }
  }
}

#ifdef NDEBUG
// Compiled only when NDEBUG is defined. Were the flag obeyed here, the 503 would go unread and the
// queue would still count as synced.
TEST_F(QueueTest, ReleaseBuildsReadAnswersEvenWhenToldToIgnoreThem) {
  queue->IgnoreResponses = true;
  http->On(Url, 503);
  queue->Flush(std::function<void()>());
  queue->Send(nullptr);
  EXPECT_FALSE(queue->Synced());
}
#endif

TEST_F(QueueTest, WithoutAutoSyncOnlyAtomicPacketsLeaveUnflushed) {
  queue->SetAutoSyncEnabled(false);
  queue->SetAutoSync([] { return Parse("{}"); });
  queue->Start();
  queue->Add(std::make_shared<EventCommand>("e", nullptr));
  scheduler->Tick();
  // The event stays in the open packet, and what leaves is an empty one.
  EXPECT_EQ(LastBody(), R"({"pid":1,"ts":1767225600})");
  queue->Flush(std::function<void()>());
  scheduler->Tick();
  // The flushed packet holds the event alone: the state callback is set, but with auto-sync off no
  // sync joins it.
  EXPECT_EQ(Parse(LastBody())->AsDic()->Get("commands")->AsList()->Count(), 1);
  queue->Add(Atomic("c9"));
  scheduler->Tick();
  EXPECT_NE(LastBody().find(R"("cid":"c9")"), std::string::npos);
  // With nothing to send, the empty packet is all a tick would post, so turning pings off leaves
  // the tick silent.
  queue->PingEnabled = false;
  const size_t before = Posted();
  scheduler->Tick();
  EXPECT_EQ(Posted(), before);
}

TEST_F(QueueTest, NothingPostedWithoutOnlineSessionOrSessionId) {
  session->SetSession(Connectivity::SessionMode::Offline);
  queue->Start();
  queue->Add(Atomic("c1"));
  scheduler->Tick();
  scheduler->Tick();
  EXPECT_EQ(Posted(), 0u);
  session->SetSession(Connectivity::SessionMode::Online);
  // Being online is not enough: without a session id the queue holds its requests back too.
  endpoint->SessionId.clear();
  scheduler->Tick();
  EXPECT_EQ(Posted(), 0u);
  endpoint->SessionId = "s1";
  scheduler->Tick();
  ASSERT_EQ(Posted(), 1u);
  // The three ticks that posted nothing used up no pid.
  EXPECT_EQ(Parse(LastBody())->AsDic()->GetValue("pid")->ToInt(), 1);
}

TEST_F(QueueTest, StartNeedsEndpointAndOlderUniqueIsClockChange) {
  // A missing endpoint is accepted here and refused only by Start.
  CommandQueue bare(nullptr, session, http, scheduler);
  try {
    bare.Start();
    FAIL();
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "LoginEndpoint not assigned.");
  }
  clock->Advance(5);
  queue->Add(std::make_shared<SyncCommand>(Parse("1")));
  auto late = std::make_shared<SyncCommand>(Parse("2"));
  // Set 5 seconds before the sync already waiting. A unique command is meant to replace the older
  // one, so a newcomer with an earlier time shows that the clock went back.
  late->SetTimestamp(T0);
  queue->Add(late);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].Type, CommandQueueErrorType::ClockChange);
  EXPECT_EQ(errors[0].Err.Msg, "Clock changed to the past");
  // One sync under the key, not two, even when their times are in the wrong order.
  EXPECT_EQ(queue->OpenPacket()->Count(), 1);
}

TEST_F(QueueTest, OffsetChangeMovesSyncTime) {
  queue->Start();
  EXPECT_EQ(queue->SyncTimestamp(), T0);
  Utils::TimeUtils::SetOffset(Utils::TimeSpan::FromSeconds(90.7));
  // The sync time moves along with the offset, in whole seconds: 90.7 adds 90.
  EXPECT_EQ(queue->SyncTimestamp(), T0 + 90);
  // Measured on the moved clock, the time out of sync did not grow by the change.
  queue->MaxOutOfSyncInterval = 30;
  http->On(Url, 503);
  // Now 10 seconds out of sync against a limit of 30. Had the sync time stayed at T0, it would be
  // about 100 and raise OutOfSync.
  clock->Advance(10);
  scheduler->Tick();
  EXPECT_TRUE(errors.empty());
}

}  // namespace
