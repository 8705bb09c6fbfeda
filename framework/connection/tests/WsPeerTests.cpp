// The managed WebSocket client against a peer it was not written with: npm's "ws" (scripts/ws-peer),
// started as the router is. Echo, a message in fragments, large messages both ways, pings both
// ways, close codes, and a peer that goes without a close frame. Skipped when node 20 or the
// peer's packages are missing (scripts/install-deps installs them when it can reach the registry).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LocalNetworkTestSupport.hpp"
#include "framework/connection/ManagedWebSocketClient.hpp"

namespace ConnectionTests {
namespace {

using namespace Lanternfold;
using LocalNetworkTests::FakeScheduler;
using Network::NetworkMessageData;
using WebSockets::ManagedWebSocketClient;

constexpr const char* SkipText =
    "ws interoperability tests skipped: node 20 or later, or the ws package, not found";

bool PeerAvailable() {
  FILE* p = ::popen("node -p 'process.versions.node.split(\".\")[0]' 2>/dev/null", "r");
  if (!p) return false;
  char buffer[32] = {};
  const bool read = std::fgets(buffer, sizeof buffer, p) != nullptr;
  ::pclose(p);
  const std::string ws = std::string(MG_SOURCE_DIR) + "/framework/connection/tests/wamp/node_modules/ws";
  return read && std::atoi(buffer) >= 20 && ::access(ws.c_str(), F_OK) == 0;
}

// scripts/ws-peer as a child: its standard input is ours to close, its first line the port, the
// rest the events it saw, read once it has ended.
class Peer {
 public:
  Peer() {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return;
    _pid = ::fork();
    if (_pid == 0) {
      ::dup2(in[0], STDIN_FILENO);
      ::dup2(out[1], STDOUT_FILENO);
      ::close(in[1]);
      ::close(out[0]);
      const std::string script = std::string(MG_SOURCE_DIR) + "/scripts/ws-peer";
      ::execl("/bin/bash", "bash", script.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    _stdin = in[1];
    _lines = ::fdopen(out[0], "r");
    char buffer[64] = {};
    if (_lines && std::fgets(buffer, sizeof buffer, _lines) && std::string(buffer).starts_with("READY "))
      _port = std::atoi(buffer + 6);
  }
  ~Peer() { End(); }
  std::string Url() const { return "ws://127.0.0.1:" + std::to_string(_port) + "/"; }
  int Port() const { return _port; }
  // Ends the peer; the events it printed, one per line.
  std::vector<std::string> End() {
    if (_stdin >= 0) ::close(_stdin);
    _stdin = -1;
    if (_lines) {
      char buffer[256];
      while (std::fgets(buffer, sizeof buffer, _lines)) {
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        _events.push_back(line);
      }
      std::fclose(_lines);
      _lines = nullptr;
    }
    if (_pid > 0) ::waitpid(_pid, nullptr, 0);
    _pid = -1;
    return _events;
  }

 private:
  FILE* _lines = nullptr;
  pid_t _pid = -1;
  int _stdin = -1;
  int _port = 0;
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
  const auto events = peer->End();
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
  client->Disconnect();
  ASSERT_TRUE(Until([&] { return e.Has("close"); }));
  const auto events = peer->End();
  EXPECT_NE(std::find(events.begin(), events.end(), "ping"), events.end())
      << ::testing::PrintToString(events);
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
