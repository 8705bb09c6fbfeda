#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/connection/ManagedWebSocketClient.hpp"
#include "framework/connection/tests/ConnectionManagerTestSupport.hpp"
#include "framework/connection/tests/peer/ScriptedWampPeer.hpp"

namespace ConnectionTests {
namespace {

using WebSockets::ManagedWebSocketClient;

bool Contains(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& line : lines)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

// The manager over the real managed socket, against the scripted peer on loopback.
class ScriptedPeerTest : public ::testing::Test {
 protected:
  ScriptedPeerTest() { Base::Log::SetLogger(log); }
  ~ScriptedPeerTest() override {
    Stop();
    Base::Log::SetLogger(nullptr);
  }

  // The client goes first: the server serves one connection and waits for its end.
  void Stop() {
    if (manager) manager->Dispose();
    manager.reset();
    socket.reset();
    server.reset();
  }
  void Start(ScriptedWampPeerOptions options = {}) {
    Stop();
    peer = std::make_shared<ScriptedWampPeer>(std::move(options));
    server = std::make_unique<WebSocketTestServer>(peer);
    generic->SetEndpoints({server->Url()});
    socket = std::make_shared<ManagedWebSocketClient>(std::vector<std::string>{"ws://127.0.0.1:1/ws"},
                                                      std::vector<std::string>{"wamp.2.json"}, scheduler);
    manager = std::make_shared<ConnectionManager>(socket);
    manager->SessionWatcher = session;
    manager->UserService = users;
    manager->DeviceInfo = device;
    manager->Language = [] { return std::string("en"); };
    manager->SetLoginGenericData(generic);
    manager->SetScheduler(scheduler);
  }
  // Runs frames until `done` holds; the socket's and the server's threads work meanwhile. The
  // deadline only ends a broken run.
  bool RunUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < end) {
      scheduler->Update(0.02f, 0.02f);
      if (done()) return true;
      std::this_thread::yield();
    }
    return false;
  }
  bool Join() {
    manager->Connect();
    return RunUntil([&] { return manager->IsConnected(); });
  }
  // A call to the peer's control procedure, answered before it returns.
  bool Control(const std::string& kwargs) {
    bool answered = false;
    manager->Call(ScriptedWampPeer::ControlProcedure, nullptr, JsonDic(kwargs),
                  [&](const std::optional<Error>&, const AttrPtr<AttrList>&, const AttrPtr<AttrDic>&) {
                    answered = true;
                  });
    return RunUntil([&] { return answered; });
  }

  std::shared_ptr<LogCollector> log = std::make_shared<LogCollector>();
  std::shared_ptr<Utils::UpdateScheduler> scheduler = std::make_shared<Utils::UpdateScheduler>();
  std::shared_ptr<Connectivity::FakeSessionWatcher> session =
      std::make_shared<Connectivity::FakeSessionWatcher>();
  std::shared_ptr<Login::FakeUserService> users = [] {
    auto u = std::make_shared<Login::FakeUserService>();
    // Above 2^53, where a double would round it.
    u->Id = 9007199254740993ull;
    u->Token = "tok-secret";
    return u;
  }();
  std::shared_ptr<Hardware::FakeDeviceInfo> device = std::make_shared<Hardware::FakeDeviceInfo>();
  std::shared_ptr<FakeGenericData> generic = std::make_shared<FakeGenericData>();
  std::shared_ptr<ScriptedWampPeer> peer;
  std::unique_ptr<WebSocketTestServer> server;
  std::shared_ptr<ManagedWebSocketClient> socket;
  std::shared_ptr<ConnectionManager> manager;
};

TEST_F(ScriptedPeerTest, JoinsReadsTheUserIdExactlyAndHandsOnPendingAndLiveNotifications) {
  ScriptedWampPeerOptions options;
  options.Topics = {5001, 5002};
  options.PendingJson = R"({"p1":{"type":700,"payload":{"n":1}}})";
  Start(options);
  std::vector<std::string> notes;
  manager->OnPendingNotification().Add(
      [&](int32_t type, const std::string& topic, const AttrPtr<AttrDic>& d) {
        notes.push_back("pending " + std::to_string(type) + " " + topic + " " + ToJson(d));
      });
  manager->OnNotificationReceived().Add([&](int32_t type, const std::string& topic, const AttrPtr<AttrDic>&) {
    notes.push_back("live " + std::to_string(type) + " " + topic);
  });
  ASSERT_TRUE(Join());
  EXPECT_EQ(peer->LastUserId(), 9007199254740993ull);
  EXPECT_TRUE(Contains(peer->Log(), R"("user_id":"9007199254740993")"));
  EXPECT_TRUE(Contains(peer->Log(), R"("security_token":"***")"));
  EXPECT_FALSE(Contains(peer->Log(), "tok-secret"));

  ASSERT_TRUE(Control(R"({"do":"notify","subscription_id":5002,"type":502,"payload":{"match":1}})"));
  ASSERT_TRUE(RunUntil([&] { return notes.size() == 2; }));
  EXPECT_EQ(notes,
            (std::vector<std::string>{R"(pending 700 notification {"n":1})", "live 502 notification"}));
  EXPECT_FALSE(Contains(log->Lines, "tok-secret"));
}

TEST_F(ScriptedPeerTest, ARejectedTokenOrAPrivilegeTokenGetsAbortAndNoSession) {
  struct Case {
    const char* name;
    bool acceptToken;
    bool forcePrivilege;
  };
  for (const Case& c : {Case{"rejected token", false, false}, Case{"privilege token", true, true}}) {
    SCOPED_TRACE(c.name);
    ScriptedWampPeerOptions options;
    options.AcceptToken = [accept = c.acceptToken](uint64_t, const std::string&) { return accept; };
    Start(options);
    int connected = 0;
    manager->OnConnected().Add([&] { ++connected; });
    if (c.forcePrivilege) {
      // The manager never sends one; a raw HELLO shows the peer's refusal.
      const std::vector<PeerReply> replies =
          peer->Answer(R"([1,"",{"user_id":1,"security_token":"t","device_uid":"d","country":"ES",)"
                       R"("platform":"p","language":"en","privilege_token":"x"}])");
      ASSERT_EQ(replies.size(), 1u);
      EXPECT_EQ(replies[0].text,
                R"([3,{"message":"privilege tokens are not taken here"},"wamp.error.not_authorized"])");
      EXPECT_FALSE(Contains(peer->Log(), R"("privilege_token":"x")"));
      continue;
    }
    manager->Connect();
    ASSERT_TRUE(RunUntil([&] { return Contains(peer->Log(), "wamp.error.not_authorized"); }));
    for (int i = 0; i < 20; ++i) scheduler->Update(0.02f, 0.02f);
    EXPECT_EQ(connected, 0);
    EXPECT_EQ(peer->Joins(), 0);
    EXPECT_FALSE(manager->IsConnected());
  }
}

TEST_F(ScriptedPeerTest, ARouterGoodbyeOrACutSocketEndsInANewJoin) {
  struct Case {
    const char* control;
    // A cut keeps the session id, so a call made meanwhile waits for the next join; after a
    // goodbye there is no session to make it in.
    std::optional<int32_t> meanwhile;
  };
  for (const Case& c : {Case{R"({"do":"cut"})", std::nullopt}, Case{R"({"do":"goodbye"})", 1001}}) {
    SCOPED_TRACE(c.control);
    Start();
    int closed = 0;
    manager->OnClosed().Add([&] { ++closed; });
    ASSERT_TRUE(Join());
    ASSERT_TRUE(Control(c.control));
    ASSERT_TRUE(RunUntil([&] { return closed == 1; }));
    EXPECT_FALSE(manager->IsConnected());
    bool answered = false;
    std::optional<Error> error;
    manager->Call("pvp.blocked_users", nullptr, nullptr,
                  [&](const std::optional<Error>& e, const AttrPtr<AttrList>&, const AttrPtr<AttrDic>&) {
                    answered = true;
                    error = e;
                  });
    ASSERT_TRUE(RunUntil([&] { return answered && manager->IsConnected(); }));
    EXPECT_EQ(error ? std::optional<int32_t>(error->Code) : std::nullopt, c.meanwhile);
    EXPECT_EQ(peer->Joins(), 2);
  }
}

TEST_F(ScriptedPeerTest, MalformedFramesAndErrorsOfEveryShapeLeaveTheSessionUsable) {
  Start();
  ASSERT_TRUE(Join());
  ASSERT_TRUE(Control(R"({"do":"send","frame":"[2,"})"));
  ASSERT_TRUE(Control(R"({"do":"send","frame":"{\"not\":\"a list\"}"})"));
  ASSERT_TRUE(RunUntil([&] { return log->Errors.size() == 2; }));

  std::vector<std::string> failures;
  manager->OnRPCError().Add(
      [&](const Error& e) { failures.push_back(std::to_string(e.Code) + " " + e.Msg); });
  for (const char* details : {R"({"code":42,"message":"scripted"})", "{}", R"("not a dictionary")"})
    Control(std::string(R"({"do":"error","details":)") + details + "}");
  EXPECT_EQ(failures, (std::vector<std::string>{"42 scripted", "1005 ", "1005 wamp.error.runtime_error"}));

  bool answered = false;
  std::optional<Error> unknown;
  manager->Call("no.such.thing", nullptr, nullptr,
                [&](const std::optional<Error>& e, const AttrPtr<AttrList>&, const AttrPtr<AttrDic>&) {
                  answered = true;
                  unknown = e;
                });
  ASSERT_TRUE(RunUntil([&] { return answered; }));
  ASSERT_TRUE(unknown.has_value());
  EXPECT_EQ(unknown->Msg, "");
  EXPECT_TRUE(manager->IsConnected());
  EXPECT_EQ(peer->Joins(), 1);
}

}  // namespace
}  // namespace ConnectionTests
