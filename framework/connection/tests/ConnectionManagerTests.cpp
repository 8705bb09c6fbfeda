/*
 * Drives a connection manager through a fake socket and checks the JSON frames it sends, the
 * events it raises and the lines it logs. A test connects, reports the socket open, delivers a
 * WELCOME as text and lets scheduler frames run the timers and the queue. Messages follow WAMP,
 * where the first number is the type: 1 HELLO, 2 WELCOME, 3 ABORT, 6 GOODBYE, 8 ERROR, 16 PUBLISH,
 * 36 EVENT, 48 CALL, 50 RESULT. Many checks compare whole lists, so an extra entry or a changed
 * order fails as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/connection/ErrorCodes.hpp"
#include "framework/connection/tests/ConnectionManagerTestSupport.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace ConnectionTests {
namespace {

using Connection::ConnectionManagerConfig;

// Keeps the dictionary's own iteration order, so comparing the result checks the order of the keys
// and not just their presence.
std::vector<std::string> KeysOf(const AttrPtr<AttrDic>& dic) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : *dic) keys.emplace_back(key);
  return keys;
}

using ConnectionManagerTest = ManagerFixture;

TEST_F(ConnectionManagerTest, ConnectTakesTheLoginEndpointsAndJoinsWithTheSixDetailsInOrder) {
  generic->SetEndpoints({"wss://a.test/ws", "wss://b.test/ws"});
  EXPECT_NE(manager->Connect(), nullptr);
  EXPECT_EQ(socket->Urls(), (std::vector<std::string>{"wss://a.test/ws", "wss://b.test/ws"}));
  EXPECT_EQ(socket->Inner.ConnectCalls, 1);
  // Connect only opens the socket; HELLO has to wait until the socket reports that it is
  // connected.
  EXPECT_TRUE(Sent().empty());

  socket->ReportConnected();
  ASSERT_EQ(Sent().size(), 1u);
  const AttrPtr<AttrList> hello = JsonList(LastSent());
  EXPECT_EQ(hello->Get(0)->AsValue()->ToInt(), 1);
  EXPECT_EQ(hello->Get(1)->AsValue()->ToString(), "");
  const AttrPtr<AttrDic> details = hello->Get(2)->AsDic();
  // "roles" comes first, and the six details of the test's name follow it.
  EXPECT_EQ(KeysOf(details), (std::vector<std::string>{"roles", "user_id", "security_token", "device_uid",
                                                       "country", "platform", "language"}));
  EXPECT_EQ(details->Get("user_id")->AsValue()->ToLong(), 42);
  EXPECT_EQ(details->Get("security_token")->AsValue()->ToString(), "tok-secret");
  EXPECT_EQ(details->Get("device_uid")->AsValue()->ToString(), "fake-device-id");
  EXPECT_EQ(details->Get("country")->AsValue()->ToString(), "ES");
  EXPECT_EQ(details->Get("platform")->AsValue()->ToString(), "android");
  EXPECT_EQ(details->Get("language")->AsValue()->ToString(), "en");
  // The user service holds the privilege next to the token, but it must not travel with the join.
  EXPECT_EQ(LastSent().find("priv-secret"), std::string::npos);
  // HELLO alone makes no session: the manager counts as joined only once WELCOME has arrived.
  EXPECT_FALSE(manager->IsConnected());
}

TEST_F(ConnectionManagerTest, TheRealmSettingAndAForcedUserReplaceTheirDefaults) {
  auto config = std::make_shared<ConnectionManagerConfig>();
  config->Realm = "realm1";
  manager->SetConfig(config);
  // Above 2^53: a double would round it.
  manager->ForcedUser = ConnectionManager::UserData(9007199254740993ull, "forced-token");
  Hello();
  // Searched in the raw text, because parsing the number back could hide a rounded digit.
  EXPECT_NE(LastSent().find(R"([1,"realm1",)"), std::string::npos) << LastSent();
  EXPECT_NE(LastSent().find(R"("user_id":9007199254740993,"security_token":"forced-token")"),
            std::string::npos)
      << LastSent();
}

// The handlers write into one trace, so the final comparison fixes the order across the four
// events and not only within each of them.
TEST_F(ConnectionManagerTest, WelcomeSubscribesTopicsThenRaisesPendingThenServicesThenConnected) {
  std::vector<std::string> trace;
  manager->OnPendingNotification().Add(
      [&](int32_t type, const std::string& topic, const AttrPtr<AttrDic>& d) {
        trace.push_back("pending " + std::to_string(type) + " " + topic + " " + ToJson(d));
      });
  manager->OnNotificationReceived().Add(
      [&](int32_t type, const std::string& topic, const AttrPtr<AttrDic>& d) {
        trace.push_back("live " + std::to_string(type) + " " + topic + " " + ToJson(d));
      });
  manager->OnProcessServices().Add([&](const AttrPtr<AttrDic>& s) {
    // The topics are already subscribed when features read their services.
    Deliver(R"([36,5,1,{},[],{"type":502}])");
    trace.push_back("services " + std::to_string(s->Count()));
  });
  manager->OnConnected().Add(
      [&] { trace.push_back(manager->IsConnected() ? "connected" : "connected, not joined"); });

  // The entry k2 has no payload, and its handler is given an empty dictionary instead of null.
  Joined(
      R"({"services":{"notification":{"topics":[{"subscription_id":5},{"subscription_id":6}],)"
      R"("pending":{"k1":{"type":700,"payload":{"amount":3}},"k2":{"type":120}}},"friendly_match_requests":[]}})");
  // Subscriptions 5 and 6 came with WELCOME but 7 did not, so the event on 7 must leave nothing in
  // the trace.
  Deliver(R"([36,6,2,{},[],{"type":121,"from":9}])");
  Deliver(R"([36,7,3,{},[],{"type":1}])");

  // The event of type 502 was delivered from inside the services handler; its place before
  // "services 2" proves that the topics were live by then. The 2 counts the keys notification and
  // friendly_match_requests.
  EXPECT_EQ(trace, (std::vector<std::string>{
                       R"(pending 700 notification {"amount":3})",
                       "pending 120 notification {}",
                       R"(live 502 notification {"type":502})",
                       "services 2",
                       "connected",
                       R"(live 121 notification {"type":121,"from":9})",
                   }));
}

TEST_F(ConnectionManagerTest, AWelcomeWithoutServicesRaisesEmptyServicesThenConnected) {
  std::vector<std::string> trace;
  manager->OnProcessServices().Add(
      [&](const AttrPtr<AttrDic>& s) { trace.push_back("services " + ToJson(s)); });
  manager->OnConnected().Add([&] { trace.push_back("connected"); });
  // Services of the wrong type count as none. The join still completes and both events are raised,
  // so features that wait for them are not left hanging.
  Joined(R"({"services":"not a dictionary"})");
  EXPECT_EQ(trace, (std::vector<std::string>{"services {}", "connected"}));
}

// What the router sends is cut or dropped past fixed limits, and one bad entry must not take its
// neighbours with it.
TEST_F(ConnectionManagerTest, ThePeersNotificationTreesAreBounded) {
  std::string topics;
  for (int i = 1; i <= 70; ++i)
    topics += std::string(i > 1 ? "," : "") + R"({"subscription_id":)" + std::to_string(i) + "}";
  std::string deep = "1";
  // Wraps the number 1 in twenty lists, deep enough to be refused both as a pending payload and
  // inside a live event.
  for (int i = 0; i < 20; ++i) deep = "[" + deep + "]";
  std::vector<int32_t> types;
  manager->OnPendingNotification().Add(
      [&](int32_t type, const std::string&, const AttrPtr<AttrDic>&) { types.push_back(type); });
  manager->OnNotificationReceived().Add(
      [&](int32_t type, const std::string&, const AttrPtr<AttrDic>&) { types.push_back(type); });

  Joined(R"({"services":{"notification":{"topics":[)" + topics + R"(],"pending":{"a":{"type":1,"payload":)" +
         deep + R"(},"b":{"type":2,"payload":{}}}}}})");
  // 64 is the last topic kept when 70 are cut to 64, so its event arrives while the one on 65 has
  // no subscription.
  Deliver(R"([36,64,1,{},[],{"type":64}])");
  Deliver(R"([36,65,2,{},[],{"type":65}])");
  Deliver(R"([36,64,3,{},[],{"type":3,"deep":)" + deep + "}]");
  // An event without arguments raises nothing and, as the exact log below shows, is not logged
  // either.
  Deliver(R"([36,64,4,{}])");

  // The 2 is the pending entry "b", raised although "a" before it was dropped; the 64 is the live
  // event on the last topic kept.
  EXPECT_EQ(types, (std::vector<int32_t>{2, 64}));
  std::vector<std::string> expected = {"Notification topics cut to 64 of 70",
                                       "Pending notification dropped: nested too deep",
                                       "Notification dropped: nested too deep"};
  EXPECT_EQ(log->Lines, expected);
}

// The second WELCOME names subscription 5 again. The manager logs the clash and goes on, and the
// handler of the first join still serves the new session.
TEST_F(ConnectionManagerTest, RejoiningWithTheSameNotificationIdKeepsTheFirstHandler) {
  int live = 0;
  manager->OnNotificationReceived().Add(
      [&](int32_t, const std::string&, const AttrPtr<AttrDic>&) { ++live; });
  const std::string details = R"({"services":{"notification":{"topics":[{"subscription_id":5}]}}})";
  Joined(details);
  socket->ReportDisconnected();
  Frame(1.0f);
  socket->ReportConnected();
  Deliver("[2,78," + details + "]");
  ASSERT_TRUE(manager->IsConnected());
  EXPECT_EQ(log->Errors, (std::vector<std::string>{"This subscriptionId was already in use"}));
  Deliver(R"([36,5,1,{},[],{"type":1}])");
  // A count of 2 would mean that the second join had added another handler beside the first.
  EXPECT_EQ(live, 1);
}

// Without a session there is nothing to wait for, so the handler runs inside Call itself and the
// returned request is null. After a first join the same call would be queued instead.
TEST_F(ConnectionManagerTest, ACallBeforeTheFirstJoinFailsAtOnceWith1001AndIsNotQueued) {
  Outcome result;
  std::vector<int32_t> rpcErrors;
  manager->OnRPCError().Add([&](const Error& e) { rpcErrors.push_back(e.Code); });
  EXPECT_EQ(manager->Call("pvp.matchmaking.join", nullptr, nullptr, CallHandler(result)), nullptr);
  EXPECT_EQ(result.calls, 1);
  EXPECT_EQ(result.Code(), WAMP::ErrorCodes::NoSession);
  EXPECT_EQ(result.Msg(), "");
  EXPECT_EQ(rpcErrors, (std::vector<int32_t>{1001}));
  EXPECT_EQ(manager->QueuedRequests(), 0u);

  Outcome published;
  EXPECT_EQ(manager->Publish("topic", nullptr, nullptr, PublishHandler(published)), nullptr);
  EXPECT_EQ(published.Code(), WAMP::ErrorCodes::NoSession);
  // Still the one error of the call above: a failed publish reaches its own handler but not
  // OnRPCError.
  EXPECT_EQ(rpcErrors.size(), 1u);
}

TEST_F(ConnectionManagerTest, RequestsLeaveAtOnceWhileJoinedConnectedAndNotInStandbyElseWaitInOrder) {
  Joined();
  Outcome result;
  Outcome published;
  // Standby holds requests back although the session is joined, and frames do not release them
  // until it ends.
  socket->Standby = true;
  ASSERT_NE(manager->Call("proc", nullptr, MakeAttr<AttrDic>(), CallHandler(result)), nullptr);
  ASSERT_NE(manager->Publish("topic", nullptr, nullptr, PublishHandler(published)), nullptr);
  EXPECT_TRUE(Sent().empty());
  Frame();
  EXPECT_TRUE(Sent().empty());
  socket->Standby = false;
  Frame();
  ASSERT_EQ(Sent().size(), 2u);
  // Calls and publishes share one counter, hence 0 and 1. An empty keyword dictionary is written
  // as {} while a null one is left out, and "acknowledge" appears only when a handler waits for
  // the answer.
  EXPECT_EQ(Sent()[0], R"([48,0,{},"proc",[],{}])");
  EXPECT_EQ(Sent()[1], R"([16,1,{"acknowledge":true},"topic",[]])");
  Deliver(R"([50,0,{},["ok"]])");
  EXPECT_EQ(result.args, R"(["ok"])");

  // Out of standby: no frame needed, and what waited still leaves first.
  Sent().clear();
  socket->Standby = true;
  Outcome waited, now;
  manager->Call("waited", nullptr, nullptr, CallHandler(waited));
  socket->Standby = false;
  manager->Publish("now", nullptr, nullptr, nullptr);
  // The publish could leave at once, but the waiting call has to go first to keep the order, so
  // sending the new request also empties the queue.
  EXPECT_EQ(Sent(), (std::vector<std::string>{R"([48,2,{},"waited",[]])", R"([16,3,{},"now",[]])"}));
  EXPECT_EQ(manager->QueuedRequests(), 0u);
  Deliver(R"([50,2,{},["late"]])");
  EXPECT_EQ(waited.args, R"(["late"])");

  // Dropped: the session id is kept, so calls are queued until the next join.
  socket->ReportDisconnected();
  // The publish had been sent but never acknowledged, so the drop has to fail it; the call was
  // already answered.
  EXPECT_EQ(published.Code(), WAMP::ErrorCodes::ConnectionClosed);
  Sent().clear();
  Outcome later;
  ASSERT_NE(manager->Call("later", nullptr, nullptr, CallHandler(later)), nullptr);
  Frame();
  EXPECT_TRUE(Sent().empty());
  Frame(1.0f);
  socket->ReportConnected();
  Deliver("[2,78,{}]");
  Sent().clear();
  Frame();
  // The new session numbers its requests from 0 again. The queued call leaves with the first frame
  // after the join and not with WELCOME itself, which is why clearing the sent frames just before
  // loses nothing.
  EXPECT_EQ(Sent(), (std::vector<std::string>{R"([48,0,{},"later",[]])"}));
}

TEST_F(ConnectionManagerTest, TheReconnectTickRestartsADroppedSocketAndThePingRunsWhileConnected) {
  int closed = 0;
  manager->OnClosed().Add([&] { ++closed; });
  Joined();
  // One long frame gives a single ping, however much time it covers.
  Frame(10.0f);
  EXPECT_EQ(socket->Pings, 1);

  socket->ReportDisconnected();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(manager->IsConnected());
  // The drop itself does not connect again; that is left to the reconnect tick, which comes one
  // second later here.
  EXPECT_EQ(socket->Inner.ConnectCalls, 1);
  Frame(1.0f);
  EXPECT_EQ(socket->Inner.ConnectCalls, 2);
  // Connecting: the ticks leave it alone.
  Frame(1.0f);
  Frame(1.0f);
  EXPECT_EQ(socket->Inner.ConnectCalls, 2);
  // Null tells the caller that no new attempt was started, since one is still running.
  EXPECT_EQ(manager->Reconnect(), nullptr);
  // The restarted socket opens with HELLO again, because the old session ended with the drop.
  socket->ReportConnected();
  EXPECT_EQ(JsonList(LastSent())->Get(0)->AsValue()->ToInt(), 1);
}

// A game restart must have the same effect as a call to Disconnect, so both run through the same
// checks.
TEST_F(ConnectionManagerTest, DisconnectSaysGoodbyeFailsTheQueueWith1009AndStopsTheTimers) {
  struct Case {
    const char* name;
    bool restart;
  };
  for (const Case& c : {Case{"Disconnect", false}, Case{"game restart", true}}) {
    SCOPED_TRACE(c.name);
    // Each case gets a new socket and manager, so the counts of connects and pings below start
    // from zero.
    socket = std::make_shared<FakeWebSocketClient>();
    manager = std::make_shared<ConnectionManager>(socket);
    manager->SessionWatcher = session;
    manager->SetLoginGenericData(generic);
    manager->SetAppEvents(events);
    manager->SetScheduler(scheduler);
    Joined();
    Outcome first, second, published;
    std::vector<int32_t> rpcErrors;
    manager->OnRPCError().Add([&](const Error& e) { rpcErrors.push_back(e.Code); });
    // Held in the queue: a joined session out of standby would send them at once.
    socket->Standby = true;
    manager->Call("a", nullptr, nullptr, CallHandler(first));
    manager->Call("b", nullptr, nullptr, CallHandler(second));
    manager->Publish("t", nullptr, nullptr, PublishHandler(published));

    if (c.restart)
      events->TriggerGameWillRestart();
    else
      manager->Disconnect();
    // The three requests were still queued, so GOODBYE is the only frame that leaves; they are
    // failed instead of being sent late.
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"([6,{},"Disconnect requested"])"}));
    EXPECT_EQ(first.Code(), 1009);
    EXPECT_EQ(second.Code(), 1009);
    EXPECT_EQ(published.Code(), 1009);
    // Two errors for three failed requests: the publish tells only its own handler.
    EXPECT_EQ(rpcErrors, (std::vector<int32_t>{1009, 1009}));
    EXPECT_EQ(manager->QueuedRequests(), 0u);
    EXPECT_FALSE(manager->IsConnected());

    socket->ReportDisconnected();
    // Twenty seconds would bring both a reconnect and a ping if the timers were still running.
    Frame(10.0f);
    Frame(10.0f);
    EXPECT_EQ(socket->Inner.ConnectCalls, 1);
    EXPECT_EQ(socket->Pings, 0);
    // Nothing of the old session leaves with the next one.
    manager->Connect();
    socket->ReportConnected();
    Deliver("[2,79,{}]");
    Sent().clear();
    Frame();
    EXPECT_TRUE(Sent().empty());
    // Disposed while the locals that its handlers capture still exist.
    manager->Dispose();
  }
}

// A full queue drops its oldest request with a code of its own (not a closed connection's 1009),
// said once in the log until the queue is sent again.
TEST_F(ConnectionManagerTest, TheQueueKeepsTheNewest256AndSkipsHandlersOfGoneOwners) {
  // Joined and then put into standby, so requests are accepted but stay in the queue.
  Joined();
  socket->Standby = true;
  std::vector<int32_t> rpcErrors;
  manager->OnRPCError().Add([&](const Error& e) { rpcErrors.push_back(e.Code); });
  // The limit is 256, so 259 calls and one publish make 260 requests and push out the four oldest,
  // results[0] to results[3]. The vector has its full size from the start because the handlers
  // refer to its elements.
  std::vector<Outcome> results(ConnectionManager::MaxQueuedRequests + 3);
  for (Outcome& r : results) manager->Call("p", nullptr, nullptr, CallHandler(r));
  Outcome dropped;
  manager->Publish("t", nullptr, nullptr, PublishHandler(dropped));
  EXPECT_EQ(manager->QueuedRequests(), ConnectionManager::MaxQueuedRequests);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(results[i].Code(), WAMP::ErrorCodes::QueueFull) << i;
    EXPECT_EQ(results[i].Msg(), ConnectionManager::QueueFullText) << i;
  }
  EXPECT_NE(WAMP::ErrorCodes::QueueFull, WAMP::ErrorCodes::ConnectionClosed);
  EXPECT_EQ(results[4].calls, 0);
  EXPECT_EQ(dropped.calls, 0);
  EXPECT_EQ(rpcErrors, std::vector<int32_t>(4, WAMP::ErrorCodes::QueueFull));
  // Four requests were dropped but only one line was logged.
  EXPECT_EQ(log->Errors,
            (std::vector<std::string>{std::string(ConnectionManager::QueueFullText) + " (256 waiting)"}));
  socket->Standby = false;
  Frame();
  EXPECT_EQ(Sent().size(), ConnectionManager::MaxQueuedRequests);
  // Ids are given on sending, not on queueing: the oldest call left gets 0 although four came
  // before it, and the publish, last of 256, gets 255.
  EXPECT_EQ(Sent().front(), R"([48,0,{},"p",[]])");
  EXPECT_EQ(Sent().back(), R"([16,255,{"acknowledge":true},"t",[]])");
  // Once sent, a new overflow is said again.
  socket->Standby = true;
  // The <= makes 257 calls, one more than fits, so a single request is dropped and one more line
  // is logged.
  for (size_t i = 0; i <= ConnectionManager::MaxQueuedRequests; ++i)
    manager->Call("q", nullptr, nullptr, nullptr);
  EXPECT_EQ(log->Errors.size(), 2u);
  socket->Standby = false;
  Frame();
  Sent().clear();

  auto owner = std::make_shared<int>(1);
  int ownedCalls = 0;
  const size_t errorsBefore = rpcErrors.size();
  // The last argument ties the handler to an owner. Once the owner is gone, an answer must not run
  // the handler, which could reach into freed objects.
  manager->Call(
      "owned", nullptr, nullptr, [&](auto&&...) { ++ownedCalls; }, owner);
  manager->Call(
      "owned", nullptr, nullptr, [&](auto&&...) { ++ownedCalls; }, owner);
  ASSERT_EQ(Sent().size(), 2u);
  // Read from the sent frames, since the requests above have already moved the counter on.
  const std::string id = std::to_string(JsonList(Sent()[0])->Get(1)->AsValue()->ToLong());
  const std::string next = std::to_string(JsonList(Sent()[1])->Get(1)->AsValue()->ToLong());
  owner.reset();
  Deliver("[50," + id + ",{}]");
  Deliver("[8,48," + next + R"(,{},"wamp.error.runtime_error"])");
  EXPECT_EQ(ownedCalls, 0);
  // OnRPCError does not depend on the owner: the ERROR answer is still reported there, while the
  // RESULT adds nothing.
  EXPECT_EQ(rpcErrors.size(), errorsBefore + 1);
}

// Going to the background has a notice of its own, while having been there and having been covered
// lead to the same call on the socket, hence 1 and 2.
TEST_F(ConnectionManagerTest, TheSocketFollowsTheAppIntoTheBackgroundAndBack) {
  events->TriggerWillGoBackground();
  events->TriggerWasOnBackground();
  events->RaiseWasCovered();
  EXPECT_EQ(socket->WillGoBackgroundCalls, 1);
  EXPECT_EQ(socket->WasOnBackgroundCalls, 2);
  // Other app events lose the manager's listeners.
  auto other = std::make_shared<AppEvents::FakeAppEvents>();
  manager->SetAppEvents(other);
  events->TriggerWillGoBackground();
  events->RaiseWasCovered();
  other->TriggerWillGoBackground();
  // One call from each source: after the switch, the first source's second trigger no longer
  // counts.
  EXPECT_EQ(socket->WillGoBackgroundCalls, 2);
  EXPECT_EQ(socket->WasOnBackgroundCalls, 2);
}

TEST_F(ConnectionManagerTest, ConnectWhileConnectingKeepsTheSocketForTheSameEndpoints) {
  manager->Connect();
  manager->Connect();
  // The second Connect finds the same endpoints on a socket that is already connecting, so it must
  // neither set them again nor start over.
  EXPECT_EQ(socket->SetUrlsCalls, 1);
  EXPECT_EQ(socket->Inner.ConnectCalls, 1);
  socket->ReportConnected();
  // The title screen connects again with the join pending.
  manager->Connect();
  EXPECT_EQ(socket->SetUrlsCalls, 1);
  // WELCOME still completes the join that was pending, so the repeated Connect has not reset it.
  Deliver("[2,77,{}]");
  EXPECT_TRUE(manager->IsConnected());
}

// Joined by neither side yet, the first attempt is given up: its HELLO went to an endpoint that is
// no longer wanted. If the manager still took that join as pending, the new socket would open
// without a HELLO.
TEST_F(ConnectionManagerTest, ConnectWithOtherEndpointsResetsThePendingJoinSoTheNextHelloJoins) {
  int connected = 0;
  manager->OnConnected().Add([&] { ++connected; });
  Hello();
  generic->SetEndpoints({"wss://other.test/ws"});
  manager->Connect();
  EXPECT_EQ(socket->SetUrlsCalls, 2);
  EXPECT_EQ(socket->Inner.ConnectCalls, 2);
  EXPECT_EQ(socket->Urls(), (std::vector<std::string>{"wss://other.test/ws"}));
  Sent().clear();
  socket->ReportConnected();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(JsonList(LastSent())->Get(0)->AsValue()->ToInt(), 1);
  Deliver("[2,80,{}]");
  // Only the join on the new endpoint is announced.
  EXPECT_EQ(connected, 1);
  EXPECT_TRUE(manager->IsConnected());
}

TEST_F(ConnectionManagerTest, OfflineRaisesOneErrorAndStopsRetryingUntilTheNextConnect) {
  std::vector<std::string> errors;
  manager->OnError().Add([&](const Error& e) { errors.push_back(std::to_string(e.Code) + " " + e.Msg); });
  session->SetSession(Connectivity::SessionMode::Offline);
  EXPECT_EQ(manager->Connect(), nullptr);
  // Five seconds cover several reconnect ticks; one of them raising the error again would show in
  // the list below.
  for (int i = 0; i < 5; ++i) Frame(1.0f);
  EXPECT_EQ(errors, (std::vector<std::string>{std::string("0 ") + ConnectionManager::OfflineText}));
  EXPECT_EQ(socket->Inner.ConnectCalls, 0);

  // Online, but dropped after a join: the reconnect tick meets the offline mode once.
  session->SetSession(Connectivity::SessionMode::Online);
  Joined();
  session->SetSession(Connectivity::SessionMode::Offline);
  socket->ReportDisconnected();
  for (int i = 0; i < 5; ++i) Frame(1.0f);
  // One error from the refused Connect and one from the first tick after the drop; the later ticks
  // stay silent.
  EXPECT_EQ(errors.size(), 2u);
  session->SetSession(Connectivity::SessionMode::Online);
  // Being online again is not enough to resume by itself here; a new Connect is what starts the
  // attempts again.
  EXPECT_NE(manager->Connect(), nullptr);
}

TEST_F(ConnectionManagerTest, TheConfigGivesTheCallTimeoutAndIsNeverNull) {
  EXPECT_FLOAT_EQ(manager->RPCTimeout(), 2.0f);
  try {
    manager->SetConfig(nullptr);
    // Reached only when SetConfig accepts null, so a missing exception fails the test instead of
    // passing unnoticed.
    FAIL() << "no exception";
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "ConnectionManager Config cannot be null");
  }
  auto config = std::make_shared<ConnectionManagerConfig>();
  config->RPCTimeout = 3;
  config->RPCRetries = 2;
  config->ReconnectInterval = 5;
  manager->SetConfig(config);
  // The retries count on top of the first try: 3 seconds for each of 1 + 2 tries make 9.
  EXPECT_FLOAT_EQ(manager->RPCTimeout(), 9.0f);

  Joined();
  socket->ReportDisconnected();
  // Four seconds are short of the configured interval of 5, and one more second reaches it.
  Frame(4.0f);
  EXPECT_EQ(socket->Inner.ConnectCalls, 1);
  Frame(1.0f);
  EXPECT_EQ(socket->Inner.ConnectCalls, 2);
}

// Without a scheduler neither the reconnect nor the ping could run, so Connect says so once in the
// log instead of failing quietly.
TEST_F(ConnectionManagerTest, WithoutASchedulerTheManagerLogsThatItCannotScheduleItsTimers) {
  manager->SetScheduler(nullptr);
  manager->Connect();
  EXPECT_EQ(log->Errors, (std::vector<std::string>{ConnectionManager::NoSchedulerText}));
}

// Each case pairs an endpoint and a setting with the outcome: HELLO sent or not, and the exact log
// lines. The scheme is compared without regard to case, and the messages name the host without its
// port.
TEST_F(ConnectionManagerTest, CredentialsGoOnlyOverWssExceptToLoopbackOrUnderTheDebugSetting) {
  struct Case {
    const char* endpoint;
    bool allowUnencrypted;
    bool helloSent;
    std::vector<std::string> lines;
    // Initialized here so that the cases for a debug build can leave it out.
    bool debugBuild = true;
  };
  const char* refused = "Refusing to send the credentials over an unencrypted connection to realtime.test";
  const std::vector<Case> cases = {
      {"wss://realtime.test/ws", false, true, {}},
      {"WSS://realtime.test/ws", false, true, {}},
      {"ws://realtime.test:8002/ws", false, false, {refused}},
      {"ws://127.0.0.1:9000/ws", false, true, {"Sending the credentials unencrypted to 127.0.0.1"}},
      {"ws://localhost:9000/ws", false, true, {"Sending the credentials unencrypted to localhost"}},
      {"ws://realtime.test:8002/ws", true, true, {"Sending the credentials unencrypted to realtime.test"}},
      // A release build does not take the setting from its data; loopback stays allowed.
      {"ws://realtime.test:8002/ws", true, false, {refused}, false},
      {"ws://127.0.0.1:9000/ws", true, true, {"Sending the credentials unencrypted to 127.0.0.1"}, false},
      {"wss://realtime.test/ws", true, true, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.endpoint) + (c.debugBuild ? "" : ", release build"));
    socket = std::make_shared<FakeWebSocketClient>();
    manager = std::make_shared<ConnectionManager>(socket);
    manager->UserService = users;
    manager->SetLoginGenericData(generic);
    manager->SetScheduler(scheduler);
    auto config = std::make_shared<ConnectionManagerConfig>();
    config->AllowUnencryptedJoin = c.allowUnencrypted;
    manager->SetConfig(config);
    manager->SetDebugBuild(c.debugBuild);
    std::vector<std::string> errors;
    manager->OnError().Add([&](const Error& e) { errors.push_back(e.Msg); });
    generic->SetEndpoints({c.endpoint});
    // The collector is shared by the cases, so each one starts with an empty log.
    log->Lines.clear();
    // Warnings are compiled in only below the error level.
    std::vector<std::string> lines = c.lines;
    // Only the lines of accepted joins are warnings. A refusal is logged as an error and is
    // expected whatever level the build keeps.
    if (ORLATH_LOG_KEEPS_LEVEL > 3 && c.helloSent) lines.clear();
    Hello();
    EXPECT_EQ(!Sent().empty(), c.helloSent);
    // A refusal also closes the socket and raises one error, so the caller is not left with an
    // open connection that never joins.
    EXPECT_EQ(socket->Inner.DisconnectCalls, c.helloSent ? 0 : 1);
    EXPECT_EQ(errors.size(), c.helloSent ? 0u : 1u);
    EXPECT_EQ(log->Lines, lines);
    // The warning is given once.
    socket->ReportDisconnected();
    Frame(1.0f);
    socket->ReportConnected();
    EXPECT_EQ(log->Lines, lines);
  }
}

TEST_F(ConnectionManagerTest, TheDebugTraceOfHelloMasksTheToken) {
  manager->SetDebugEnabled(true);
  Hello();
  // The router's refusal repeats the token in its message, so masking the field in HELLO is not
  // enough: the text of an incoming message must not reach the log unmasked either.
  Deliver(R"([3,{"message":"tok-secret is not valid"},"wamp.error.not_authorized"])");
  manager->Disconnect();
  // The trace exists only in builds that keep the lowest levels; the loop below holds for every
  // build.
  if (ORLATH_LOG_KEEPS_LEVEL <= 1) {
    ASSERT_FALSE(log->Lines.empty());
    EXPECT_NE(log->Lines[0].find(R"("security_token":"***")"), std::string::npos) << log->Lines[0];
  }
  for (const std::string& line : log->Lines) EXPECT_EQ(line.find("tok-secret"), std::string::npos) << line;
}

// The router ends the session but leaves the connection open. The manager answers the GOODBYE and
// then has to close the socket itself, because a reconnect starts only from a closed one.
TEST_F(ConnectionManagerTest, ARouterGoodbyeThatKeepsTheSocketLeadsToAFreshSocketAndJoin) {
  Joined();
  Deliver(R"([6,{},"wamp.close.system_shutdown"])");
  EXPECT_EQ(LastSent(), R"([6,{},"wamp.error.goodbye_and_out"])");
  // The answer goes out at once, while the socket is closed by the time of the next frame.
  Frame();
  EXPECT_FALSE(manager->IsConnected());
  EXPECT_EQ(socket->Inner.DisconnectCalls, 1);
  socket->ReportDisconnected();
  Frame(1.0f);
  EXPECT_EQ(socket->Inner.ConnectCalls, 2);
  socket->ReportConnected();
  // The new session has an id of its own, 81 instead of 77, and joins like the first.
  Deliver("[2,81,{}]");
  EXPECT_TRUE(manager->IsConnected());
}

// An ABORT answers HELLO in place of WELCOME, so the session never starts and OnConnected must
// stay silent.
TEST_F(ConnectionManagerTest, AJoinRefusedByTheRouterRaisesNothing) {
  int connected = 0;
  manager->OnConnected().Add([&] { ++connected; });
  Hello();
  Deliver(R"([3,{"message":"bad token"},"wamp.error.not_authorized"])");
  EXPECT_EQ(connected, 0);
  EXPECT_FALSE(manager->IsConnected());
}

}  // namespace
}  // namespace ConnectionTests
