/*
 * Runs the manager over its real socket against a scripted WAMP peer inside the test process,
 * covering joins, refusals, lost connections, bad frames, matchmaking pushes and idle connections.
 * Start builds peer, server and manager in that order, and a test steers the peer during a session
 * through Control, an ordinary call that makes the peer push, cut or fail something. Results are
 * read from handlers and from the peer's log and join count. Pushed frames arrive in their own
 * time, so tests wait for them with RunUntil. One test drives a peer object directly, without a
 * socket.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/connection/tests/LiveManagerTestSupport.hpp"
#include "framework/connection/tests/peer/ScriptedWampPeer.hpp"

namespace ConnectionTests {
namespace {

// A TCP connection to the peer that never asks for the upgrade.
class IdleConnection {
 public:
  explicit IdleConnection(uint16_t port) : _fd(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    connected = ::connect(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  }
  ~IdleConnection() { ::close(_fd); }
  IdleConnection(const IdleConnection&) = delete;
  IdleConnection& operator=(const IdleConnection&) = delete;
  // MSG_NOSIGNAL keeps a write to a connection the peer has already closed from ending the test
  // process with SIGPIPE.
  void Write(const std::string& bytes) { (void)::send(_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  // Whether the peer closed it within 10 s (nothing was sent back).
  bool ClosedByPeer() {
    pollfd p{_fd, POLLIN, 0};
    char byte;
    // recv returns 0 for an orderly close and -1 for a reset, and both count as closed; one byte
    // read means the peer answered instead. A poll that times out returns 0 and gives false.
    return ::poll(&p, 1, 10000) > 0 && ::recv(_fd, &byte, 1, 0) <= 0;
  }
  bool connected = false;

 private:
  int _fd;
};

bool Contains(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& line : lines)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

// The manager over the real managed socket, against the scripted peer on loopback.
class ScriptedPeerTest : public LiveManagerTest {
 protected:
  ScriptedPeerTest() {
    Base::Log::SetLogger(log);
    // Above 2^53, where a double would round it.
    users->Id = 9007199254740993ull;
    users->Token = "tok-secret";
  }
  ~ScriptedPeerTest() override {
    Stop();
    Base::Log::SetLogger(nullptr);
  }

  // The client goes first: the server serves one connection and waits for its end.
  void Stop() {
    DisposeManager();
    server.reset();
  }
  void Start(ScriptedWampPeerOptions options = {}) {
    // Makes Start repeatable, so a test can loop over cases with a fresh peer each time, whose log
    // and join count begin anew.
    Stop();
    peer = std::make_shared<ScriptedWampPeer>(std::move(options));
    server = std::make_unique<WebSocketTestServer>(peer);
    BuildManager(server->Url());
  }
  // The server alone, for connections of the test's own.
  void StartPeer() {
    peer = std::make_shared<ScriptedWampPeer>();
    server = std::make_unique<WebSocketTestServer>(peer);
  }
  // A call to the peer's control procedure, answered before it returns.
  bool Control(const std::string& kwargs) {
    bool answered = false;
    manager->Call(ScriptedWampPeer::ControlProcedure, nullptr, JsonDic(kwargs),
                  [&](const std::optional<Error>&, const AttrPtr<AttrList>&, const AttrPtr<AttrDic>&) {
                    // An error is an answer too: true says only that the call was completed, not
                    // that the peer did what was asked.
                    answered = true;
                  });
    return RunUntil([&] { return answered; });
  }

  std::shared_ptr<ScriptedWampPeer> peer;
  std::unique_ptr<WebSocketTestServer> server;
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

  // The push names 5002, the second entry of Topics. The live note leaves the payload out, so the
  // expected text is just the word live, the type and the topic.
  ASSERT_TRUE(Control(R"({"do":"notify","subscription_id":5002,"type":502,"payload":{"match":1}})"));
  ASSERT_TRUE(RunUntil([&] { return notes.size() == 2; }));
  EXPECT_EQ(notes,
            (std::vector<std::string>{R"(pending 700 notification {"n":1})", "live 502 notification"}));
  EXPECT_FALSE(Contains(log->Lines, "tok-secret"));
}

TEST_F(ScriptedPeerTest, TheLocalPeersMatchmakingAnswersTheJoinThenSendsTheBotWhenItsWaitEnds) {
  struct Case {
    const char* name;
    bool playsBot;
    std::chrono::milliseconds wait;
    bool botComes;
  };
  // The first case turns the bot off, the second leaves it an hour away, and only the third lets
  // it come within the test.
  for (const Case& c : {Case{"no bot", false, std::chrono::milliseconds(20), false},
                        Case{"a wait not over", true, std::chrono::hours(1), false},
                        Case{"a short wait", true, std::chrono::milliseconds(20), true}}) {
    SCOPED_TRACE(c.name);
    ScriptedWampPeerOptions options;
    options.MatchmakingPlaysBot = c.playsBot;
    options.MatchmakingBotAfter = c.wait;
    Start(options);
    std::vector<int32_t> types;
    manager->OnNotificationReceived().Add(
        [&](int32_t type, const std::string&, const AttrPtr<AttrDic>&) { types.push_back(type); });
    ASSERT_TRUE(Join());
    bool answered = false;
    manager->Call("pvp.matchmaking.join", nullptr, JsonDic(R"({"table":"en"})"),
                  [&](const std::optional<Error>& e, const AttrPtr<AttrList>&, const AttrPtr<AttrDic>&) {
                    // Stays false when the join is answered with an error, so such an answer fails
                    // the wait below.
                    answered = !e || !e->HasError();
                  });
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    if (c.botComes) {
      // Pushed by the server of itself: the client sends nothing more.
      ASSERT_TRUE(RunUntil([&] { return !types.empty(); }));
      EXPECT_EQ(types, std::vector<int32_t>{502});
      continue;
    }
    // A push that should not come can't be waited for, so a marker of type 7 is sent: anything
    // pushed earlier on this connection would stand before it in types.
    ASSERT_TRUE(Control(R"({"do":"notify","type":7})"));
    ASSERT_TRUE(RunUntil([&] { return !types.empty() && types.back() == 7; }));
    EXPECT_EQ(types, std::vector<int32_t>{7});
  }
}

// The peer is called directly and Due takes the time as an argument, so a 20 second wait, and an
// hour beyond it, are checked without sleeping.
TEST_F(ScriptedPeerTest, TheMatchmakingBotFallsDueOnceAndALeaveOrAnotherJoinTakesItBack) {
  ScriptedWampPeerOptions options;
  options.MatchmakingPlaysBot = true;
  options.MatchmakingBotAfter = std::chrono::seconds(20);
  ScriptedWampPeer bot(options);
  using Clock = std::chrono::steady_clock;
  // Builds a CALL frame: id 1 and a join give [48,1,{},"pvp.matchmaking.join",[],{}]. No
  // connection is named, and the waiting bot shows up under connection 0.
  const auto call = [&](int id, const std::string& procedure) {
    return bot.Answer("[48," + std::to_string(id) + ",{},\"" + procedure + "\",[],{}]");
  };
  // Before a session nothing waits.
  EXPECT_FALSE(bot.NextDue(0));
  ASSERT_EQ(bot.Answer(R"([1,"",{"user_id":1,"security_token":"t","device_uid":"d","country":"ES",)"
                       R"("platform":"p","language":"en"}])")
                .size(),
            1u);
  // The peer reads the clock itself somewhere between these two readings, so the due time can only
  // be bracketed: at least before + 20 s and at most after + 20 s.
  const auto before = Clock::now();
  ASSERT_EQ(call(1, "pvp.matchmaking.join").size(), 1u);
  const auto after = Clock::now();
  ASSERT_TRUE(bot.NextDue(0));
  EXPECT_GE(*bot.NextDue(0), before + std::chrono::seconds(20));
  EXPECT_LE(*bot.NextDue(0), after + std::chrono::seconds(20));
  EXPECT_TRUE(bot.Due(0, after).empty());
  // Another connection's session has nothing waiting.
  EXPECT_TRUE(bot.Due(1, after + std::chrono::hours(1)).empty());

  // after + 20 s is the latest the bot can fall due, so it must be handed out here. Handing it out
  // also removes it, so NextDue is empty and even an hour later nothing comes.
  const std::vector<PeerReply> due = bot.Due(0, after + std::chrono::seconds(20));
  ASSERT_EQ(due.size(), 1u);
  EXPECT_TRUE(due[0].text.starts_with("[36,5001,")) << due[0].text;
  EXPECT_TRUE(due[0].text.ends_with(R"(,{},[],{"type":502}])")) << due[0].text;
  EXPECT_FALSE(bot.NextDue(0));
  EXPECT_TRUE(bot.Due(0, after + std::chrono::hours(1)).empty());

  // A leave takes the pending bot back; a second join waits anew from its own time.
  call(2, "pvp.matchmaking.join");
  call(3, "pvp.matchmaking.leave");
  EXPECT_FALSE(bot.NextDue(0));
  EXPECT_TRUE(bot.Due(0, Clock::now() + std::chrono::hours(1)).empty());
  call(4, "pvp.matchmaking.join");
  const auto first = *bot.NextDue(0);
  call(5, "pvp.matchmaking.join");
  // Not strictly later, since two clock readings may be equal. The second join replaces the first
  // one's bot rather than adding one, so a single reply is due.
  EXPECT_GE(*bot.NextDue(0), first);
  EXPECT_EQ(bot.Due(0, Clock::now() + std::chrono::hours(1)).size(), 1u);

  // A session that ended keeps nothing for the next one on that connection.
  call(6, "pvp.matchmaking.join");
  bot.Closed(0);
  EXPECT_FALSE(bot.NextDue(0));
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
    // A refused join gives no OnConnected to wait for, so the test watches the peer's log for the
    // refusal.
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
  // Without a value the call has to succeed after the rejoin; 1001 is NoSession, the failure
  // expected after a goodbye.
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
    // The two conditions can come true in either order: after a cut the answer needs the new
    // session, after a goodbye the failure does not depend on it.
    ASSERT_TRUE(RunUntil([&] { return answered && manager->IsConnected(); }));
    EXPECT_EQ(error ? std::optional<int32_t>(error->Code) : std::nullopt, c.meanwhile);
    EXPECT_EQ(peer->Joins(), 2);
  }
}

TEST_F(ScriptedPeerTest, MalformedFramesAndErrorsOfEveryShapeLeaveTheSessionUsable) {
  Start();
  ASSERT_TRUE(Join());
  // The first frame is cut off and doesn't parse, the second parses but is an object rather than a
  // list; each has to log one error.
  ASSERT_TRUE(Control(R"({"do":"send","frame":"[2,"})"));
  ASSERT_TRUE(Control(R"({"do":"send","frame":"{\"not\":\"a list\"}"})"));
  ASSERT_TRUE(RunUntil([&] { return log->Errors.size() == 2; }));

  std::vector<std::string> failures;
  manager->OnRPCError().Add(
      [&](const Error& e) { failures.push_back(std::to_string(e.Code) + " " + e.Msg); });
  // Three shapes of details: a dictionary with code and message gives "42 scripted"; an empty one
  // gives the default 1005 and an empty text; a string is no dictionary, so the error's name
  // becomes the text. Control's result is ignored, since what counts is the list filled through
  // OnRPCError.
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

TEST_F(ScriptedPeerTest, FiftyIdleConnectionsKeepNoPlayerOutAndEachJoinHasItsOwnSession) {
  StartPeer();
  std::vector<std::unique_ptr<IdleConnection>> idle;
  for (int i = 0; i < 50; ++i) {
    idle.push_back(std::make_unique<IdleConnection>(server->Port()));
    ASSERT_TRUE(idle.back()->connected);
  }
  idle.front()->Write("GET /ws HTTP/1.1\r\nHost: 127.0.0.1\r\n");  // half an upgrade
  BuildManager(server->Url());
  ASSERT_TRUE(Join());
  EXPECT_EQ(peer->Joins(), 1);
  EXPECT_GE(server->OpenConnections(), 51);
  // A second player joins beside the first; a session's end is its own.
  auto first = manager;
  // Together with first, this keeps the first player's objects alive, because BuildManager fills
  // the fixture's manager and socket again. A new user service is made below rather than changing
  // the old one, so the first player's identity stays as it was.
  auto firstSocket = socket;
  manager.reset();
  users = std::make_shared<Login::FakeUserService>();
  users->Id = 77;
  users->Token = "other";
  BuildManager(server->Url());
  ASSERT_TRUE(Join());
  EXPECT_EQ(peer->Joins(), 2);
  EXPECT_EQ(peer->LastUserId(), 77u);
  first->Dispose();
  ASSERT_TRUE(Control(R"({"do":"notify","type":1,"payload":{}})")) << "the second session goes on";
}

TEST_F(ScriptedPeerTest, AConnectionThatAsksNoUpgradeInTimeIsClosed) {
  StartPeer();
  // Set before the connections are opened, so it can apply to both. One sends nothing and the
  // other half a request: starting the request must not be enough to stay connected.
  server->SetUpgradeTimeout(50);
  IdleConnection silent(server->Port());
  IdleConnection slow(server->Port());
  slow.Write("GET /ws HTTP/1.1\r\n");
  EXPECT_TRUE(silent.ClosedByPeer());
  EXPECT_TRUE(slow.ClosedByPeer());
  BuildManager(server->Url());
  ASSERT_TRUE(Join()) << "an upgrade in time is served";
}

}  // namespace
}  // namespace ConnectionTests
