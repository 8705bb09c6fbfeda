// The managed WebSocket client against a peer it was not written with: npm's "ws" (scripts/ws-peer),
// started as the router is. Echo, a message in fragments, large messages both ways, pings both
// ways, close codes, and a peer that goes without a close frame. Skipped when node 20 or the
// peer's packages are missing (scripts/install-deps installs them when it can reach the registry).
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LocalNetworkTestSupport.hpp"
#include "framework/connection/ManagedWebSocketClient.hpp"
#include "framework/connection/tests/NodeScriptSupport.hpp"

namespace ConnectionTests {
namespace {

using namespace Lanternfold;
using LocalNetworkTests::FakeScheduler;
using Network::NetworkMessageData;
using WebSockets::ManagedWebSocketClient;

constexpr const char* SkipText =
    "ws interoperability tests skipped: node 20 or later, or the ws package, not found";

bool PeerAvailable() {
  return NodeAvailable(std::string(MG_SOURCE_DIR) + "/framework/connection/tests/wamp/node_modules/ws");
}

// scripts/ws-peer as a child: its standard input is ours to close, its first line the port, the
// rest the events it saw.
class Peer {
 public:
  Peer() {
    const NodeScriptChild child = StartNodeScript(std::string(MG_SOURCE_DIR) + "/scripts/ws-peer", {});
    if (child.Pid < 0) return;
    _pid = child.Pid;
    _stdin = child.Stdin;
    _out = child.Stdout;
    if (WaitFor("READY ")) _port = std::atoi(_events.back().c_str() + 6);
  }
  ~Peer() { End(); }
  std::string Url() const { return "ws://127.0.0.1:" + std::to_string(_port) + "/"; }
  int Port() const { return _port; }
  // Reads the peer's lines until one starts with `prefix` (at most ten seconds); whether it came.
  bool WaitFor(const std::string& prefix) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (size_t seen = 0;;) {
      for (; seen < _events.size(); ++seen)
        if (_events[seen].starts_with(prefix)) return true;
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (_out < 0 || left.count() <= 0) return false;
      pollfd p{_out, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
      char buffer[4096];
      const ssize_t n = ::read(_out, buffer, sizeof buffer);
      if (n <= 0) return false;
      _partial.append(buffer, static_cast<size_t>(n));
      for (size_t nl; (nl = _partial.find('\n')) != std::string::npos; _partial.erase(0, nl + 1))
        _events.push_back(_partial.substr(0, nl));
    }
  }
  const std::vector<std::string>& Events() const { return _events; }
  void End() {
    if (_stdin >= 0) ::close(_stdin);
    _stdin = -1;
    if (_out >= 0) ::close(_out);
    _out = -1;
    if (_pid > 0) ::waitpid(_pid, nullptr, 0);
    _pid = -1;
  }

 private:
  pid_t _pid = -1;
  int _stdin = -1;
  int _out = -1;
  int _port = 0;
  std::string _partial;
  std::vector<std::string> _events;
};

class Events final : public Network::INetworkClientDelegate, public Network::INetworkMessageReceiver {
 public:
  std::vector<std::string> log;
  std::vector<std::string> texts;
  void OnClientConnected() override { log.emplace_back("open"); }
  void OnClientDisconnected() override { log.emplace_back("close"); }
  void OnMessageReceived(const NetworkMessageData&) override {}
  void OnNetworkError(const Base::Error& err) override { log.push_back("error " + err.Msg); }
  void OnMessageReceived(const NetworkMessageData&, IO::IReader& reader) override {
    texts.push_back(reader.ReadString());
    log.emplace_back("text");
  }
  bool Has(const std::string& prefix) const {
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.starts_with(prefix); });
  }
  size_t Count(const std::string& line) const {
    return static_cast<size_t>(std::count(log.begin(), log.end(), line));
  }
};

class WsPeer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!PeerAvailable()) GTEST_SKIP() << SkipText;
    peer = std::make_unique<Peer>();
    ASSERT_NE(peer->Port(), 0);
    client = std::make_unique<ManagedWebSocketClient>(std::vector<std::string>{peer->Url()}, std::nullopt,
                                                      scheduler);
    client->AddDelegate(&e);
    client->RegisterReceiver(&e);
  }
  void TearDown() override {
    if (client) client->Dispose();
    client.reset();
    peer.reset();
  }
  // Frames until `done` holds (the socket's thread works meanwhile); at most twenty seconds.
  bool Until(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < end) {
      scheduler->Tick();
      if (done()) return true;
      std::this_thread::yield();
    }
    return false;
  }
  bool Connect() {
    client->Connect();
    return Until([&] { return e.Has("open") || e.Has("close"); }) && client->Connected();
  }
  void Send(const std::string& text) {
    auto m = client->CreateMessage({});
    m->Writer().Write(std::string_view(text));
    m->Send();
  }
  // Sends and waits for the next text.
  std::string Ask(const std::string& text) {
    const size_t before = e.texts.size();
    Send(text);
    if (!Until([&] { return e.texts.size() > before || e.Has("close"); }) || e.texts.size() == before)
      return "(none)";
    return e.texts[before];
  }

  std::shared_ptr<FakeScheduler> scheduler = std::make_shared<FakeScheduler>();
  std::unique_ptr<Peer> peer;
  std::unique_ptr<ManagedWebSocketClient> client;
  Events e;
};

TEST_F(WsPeer, EchoFragmentsAndLargeMessagesBothWays) {
  ASSERT_TRUE(Connect()) << ::testing::PrintToString(e.log);
  EXPECT_EQ(Ask("[1,\"realm1\",{}]"), "[1,\"realm1\",{}]");
  EXPECT_EQ(Ask("héllo wörld ✓"), "héllo wörld ✓") << "UTF-8 as it is";
  // One message in seven fragments arrives as one message.
  const std::string text = "the quick brown fox jumps over the lazy dog";
  EXPECT_EQ(Ask("fragments:7:" + text), text);
  // Large: a mebibyte from the peer, half a mebibyte to it and back.
  const std::string big = Ask("big:1048576");
  EXPECT_EQ(big.size(), 1048576u);
  EXPECT_EQ(big.find_first_not_of('x'), std::string::npos);
  std::string half(512 * 1024, 'y');
  half.replace(0, 5, "start");
  EXPECT_EQ(Ask(half), half);
  client->Disconnect();
  ASSERT_TRUE(Until([&] { return e.Has("close"); }));
  ASSERT_TRUE(peer->WaitFor("closed ")) << ::testing::PrintToString(peer->Events());
  const auto& events = peer->Events();
  EXPECT_NE(std::find(events.begin(), events.end(), "text 524288"), events.end());
  EXPECT_EQ(events.back(), "closed 1000") << "a close frame with the normal code";
  EXPECT_FALSE(e.Has("error"));
}

TEST_F(WsPeer, PingsBothWays) {
  ASSERT_TRUE(Connect());
  // The peer's ping is answered by the client's pong.
  EXPECT_EQ(Ask("ping"), "pong");
  // The client's ping reaches the peer.
  client->Ping();
  EXPECT_EQ(Ask("after the ping"), "after the ping");
  ASSERT_TRUE(peer->WaitFor("ping")) << "the client's ping reached the peer";
  const auto& events = peer->Events();
  EXPECT_NE(std::find(events.begin(), events.end(), "pong"), events.end());
}

TEST_F(WsPeer, ThePeersCloseCodesAndAPeerGoneWithoutACloseFrame) {
  for (const char* code : {"1000", "1001", "4001"}) {
    SCOPED_TRACE(code);
    e.log.clear();
    ASSERT_TRUE(Connect());
    Send(std::string("close:") + code);
    ASSERT_TRUE(Until([&] { return e.Has("close"); }));
    EXPECT_FALSE(client->Connected());
    EXPECT_EQ(e.Count("close"), 1u);
  }
  e.log.clear();
  ASSERT_TRUE(Connect()) << "a connection after the peer's closes";
  Send("drop");
  ASSERT_TRUE(Until([&] { return e.Has("close"); })) << ::testing::PrintToString(e.log);
  EXPECT_FALSE(client->Connected());
  EXPECT_EQ(e.Count("close"), 1u) << "told once";
  e.log.clear();
  ASSERT_TRUE(Connect()) << "and again after a connection cut";
  EXPECT_EQ(Ask("still here"), "still here");
}

}  // namespace
}  // namespace ConnectionTests
