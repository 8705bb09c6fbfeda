/*
 * Runs the connection manager against a real WAMP router on loopback, started as a child process
 * for each test. SetUp starts the router, reads its port and builds the manager with the router's
 * address; a test then joins, makes requests and pumps with RunUntil until the handlers have
 * filled their Outcome. Frames listens on the same socket, so a test can also check raw protocol
 * text that the handlers do not pass on. Without node or the router's packages the tests are
 * skipped, and TearDown runs even then.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/connection/tests/LiveManagerTestSupport.hpp"
#include "framework/connection/tests/NodeScriptSupport.hpp"

namespace ConnectionTests {
namespace {

constexpr const char* SkipText = "WAMP router tests skipped: node 20 or later not found";

bool RouterAvailable() {
  return NodeAvailable(std::string(MG_SOURCE_DIR) + "/framework/connection/tests/wamp/node_modules");
}

// scripts/wamp-router as a child: its standard input is ours to close, its first line the port.
class Router {
 public:
  explicit Router(int port = 0) {
    const NodeScriptChild child =
        StartNodeScript(std::string(MG_SOURCE_DIR) + "/scripts/wamp-router", {std::to_string(port)});
    if (child.Pid < 0) return;
    _pid = child.Pid;
    _stdin = child.Stdin;
    // Kept open to the end: a closed pipe would end the router at its next line.
    _lines = ::fdopen(child.Stdout, "r");
    char buffer[64] = {};
    // For "READY 8080" the number starts at offset 6, giving 8080. If the child ends without that
    // line, fgets fails or the prefix is absent, _port stays 0 and SetUp's assertion stops the
    // test.
    if (_lines && std::fgets(buffer, sizeof buffer, _lines) && std::string(buffer).starts_with("READY "))
      _port = std::atoi(buffer + 6);
  }
  ~Router() { Stop(); }
  int Port() const { return _port; }
  std::string Url() const { return "ws://127.0.0.1:" + std::to_string(_port) + "/ws"; }
  void Kill() {
    if (_pid > 0) ::kill(_pid, SIGKILL);
    Stop();
  }

 private:
  // Order matters: closing standard input is what tells the child to end, so it comes before
  // waitpid, which would otherwise block; the output pipe is closed only once the child is gone.
  // Each field is reset to its empty value, so the destructor finds nothing left to do after Kill.
  void Stop() {
    if (_stdin >= 0) ::close(_stdin);
    _stdin = -1;
    if (_pid > 0) ::waitpid(_pid, nullptr, 0);
    _pid = -1;
    if (_lines) std::fclose(_lines);
    _lines = nullptr;
  }
  FILE* _lines = nullptr;
  pid_t _pid = -1;
  int _stdin = -1;
  int _port = 0;
};

// Keeps the text of every received frame.
class Frames final : public Network::INetworkMessageReceiver {
 public:
  std::vector<std::string> received;
  void OnMessageReceived(const Network::NetworkMessageData&, IO::IReader& reader) override {
    received.push_back(reader.ReadString());
  }
  bool Has(const std::string& part) const {
    for (const std::string& f : received)
      if (f.find(part) != std::string::npos) return true;
    return false;
  }
};

class RouterTest : public LiveManagerTest {
 protected:
  void SetUp() override {
    if (!RouterAvailable()) GTEST_SKIP() << SkipText;
    Base::Log::SetLogger(log);
    router = std::make_unique<Router>();
    ASSERT_NE(router->Port(), 0);
    BuildManager(router->Url());
    socket->RegisterReceiver(&frames);
    auto config = std::make_shared<Connection::ConnectionManagerConfig>();
    config->Realm = "realm1";
    manager->SetConfig(config);
  }
  void TearDown() override {
    DisposeManager();
    router.reset();
    Base::Log::SetLogger(nullptr);
  }
  Outcome CallAndWait(const std::string& procedure, const std::string& args) {
    Outcome o;
    manager->Call(procedure, JsonList(args), nullptr, CallHandler(o));
    // A timeout is a non-fatal failure: the Outcome is still returned, with calls at 0, and the
    // caller's own checks go on.
    EXPECT_TRUE(RunUntil([&] { return o.calls > 0; })) << procedure;
    return o;
  }

  std::unique_ptr<Router> router;
  Frames frames;
};

TEST_F(RouterTest, CallsErrorsPublicationsSubscriptionsAndGoodbye) {
  ASSERT_TRUE(Join());

  const Outcome sum = CallAndWait("test.add", "[2,3]");
  EXPECT_FALSE(sum.error.has_value());
  EXPECT_EQ(sum.args, "[5]");

  // Both failures below reach the handler as 1005, so the raw frames are searched to tell a
  // failing procedure from an unknown one.
  const Outcome failed = CallAndWait("test.fail", "[]");
  EXPECT_EQ(failed.Code(), 1005);
  EXPECT_TRUE(frames.Has("wamp.error.callee_failure"));

  const Outcome missing = CallAndWait("test.nothing_here", "[]");
  EXPECT_EQ(missing.Code(), 1005);
  EXPECT_TRUE(frames.Has("wamp.error.no_such_procedure"));

  Outcome published;
  ASSERT_NE(manager->Publish("test.topic", nullptr, JsonDic(R"({"n":1})"), PublishHandler(published)),
            nullptr);
  ASSERT_TRUE(RunUntil([&] { return published.calls > 0; }));
  EXPECT_FALSE(published.error.has_value());
  EXPECT_NE(published.id, 0);

  Outcome subscribed, event, unsubscribed;
  auto subscribe = manager->Connection().CreateSubscribe("test.events", EventHandler(event),
                                                         SubscribedHandler(subscribed));
  manager->Connection().SendSubscribe(subscribe);
  ASSERT_TRUE(RunUntil([&] { return subscribed.calls > 0; }));
  ASSERT_FALSE(subscribed.error.has_value());
  // Two calls bring two events; only the second call has keyword arguments, so the test waits for
  // both before reading event.kwargs.
  CallAndWait("test.publish", R"(["test.events"])");
  Outcome withKwargs;
  manager->Call("test.publish", JsonList(R"(["test.events"])"), JsonDic(R"({"type":502})"),
                CallHandler(withKwargs));
  ASSERT_TRUE(RunUntil([&] { return event.calls >= 2; }));
  EXPECT_EQ(event.kwargs, R"({"type":502})");
  auto unsubscribe = manager->Connection().CreateUnsubscribe(
      WAMP::Subscriber::Subscription(subscribed.id, "test.events"), UnsubscribedHandler(unsubscribed));
  manager->Connection().SendUnsubscribe(unsubscribe);
  ASSERT_TRUE(RunUntil([&] { return unsubscribed.calls > 0; }));
  EXPECT_FALSE(unsubscribed.error.has_value());

  // Emptied so that only a GOODBYE arriving after this point, a frame containing "[6,", can end
  // the wait.
  frames.received.clear();
  manager->Disconnect();
  ASSERT_TRUE(RunUntil([&] { return frames.Has("[6,"); }));
  EXPECT_FALSE(manager->IsConnected());
  EXPECT_TRUE(log->Errors.empty()) << log->Errors.front();
}

TEST_F(RouterTest, AfterTheRouterIsKilledAndRestartedTheManagerRejoinsAndSendsTheQueuedCall) {
  int connected = 0;
  manager->OnConnected().Add([&] { ++connected; });
  ASSERT_TRUE(Join());
  // This call uses request id 0, so the queued call can carry 0 only if the count restarts.
  const Outcome warm = CallAndWait("test.add", "[1,1]");
  EXPECT_EQ(warm.args, "[2]");
  // The manager keeps the address it was built with, so the new router must listen on the same
  // port.
  const int port = router->Port();
  router->Kill();
  // The call must be made after the loss is noticed, or it would go out on the old socket instead
  // of waiting for the rejoin.
  ASSERT_TRUE(RunUntil([&] { return !manager->IsConnected(); }));

  Outcome queued;
  auto request = manager->Call("test.add", JsonList("[20,22]"), nullptr, CallHandler(queued));
  ASSERT_NE(request, nullptr);
  router = std::make_unique<Router>(port);
  ASSERT_EQ(router->Port(), port);
  ASSERT_TRUE(RunUntil([&] { return queued.calls > 0; }));
  EXPECT_EQ(connected, 2);
  EXPECT_EQ(queued.args, "[42]");
  // The request ids start again with the new session.
  EXPECT_EQ(request->Data->Get(1)->AsValue()->ToLong(), 0);
}

}  // namespace
}  // namespace ConnectionTests
