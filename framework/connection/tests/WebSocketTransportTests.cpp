/*
 * Tests the WebSocket layer from the bottom up: the event dispatcher, the one-string reader and
 * writer, URL parsing, the client over a table of native functions, and the managed client against
 * a local server. Events reach subscribers when the scheduler ticks or Update is called, and
 * Events turns each callback into a line so that a test can compare the exact order. The native
 * tests use a fake table that supplies state and records calls. The managed client's socket works
 * on its own thread, so those tests wait with RunUntil instead of counting ticks.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "LocalNetworkTestSupport.hpp"
#include "framework/connection/ManagedWebSocketClient.hpp"
#include "framework/connection/WebSocketClient.hpp"
#include "framework/connection/WebSocketUrl.hpp"
#include "framework/connection/WebSocketsEventDispatcher.hpp"
#include "framework/connection/tests/peer/WebSocketTestServer.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace ConnectionTests {

using namespace Lanternfold;
using namespace Lanternfold::WebSockets;
using LocalNetworkTests::FakeScheduler;
using Network::NetworkMessageData;

// Writes every event as a line; the receiver's line says "text".
class Events final : public Network::INetworkClientDelegate, public Network::INetworkMessageReceiver {
 public:
  std::vector<std::string> log;
  // Runs after the line is stored, so inside it log.size() already counts the current event; the
  // dispatcher tests use this to act on the first or second one.
  std::function<void()> onEvent;
  void OnClientConnected() override { Add("open"); }
  void OnClientDisconnected() override { Add("close"); }
  // An object registered both as delegate and as receiver gets two calls per message: this one
  // adds "data", the receiver's overload adds the text itself.
  void OnMessageReceived(const NetworkMessageData&) override { Add("data"); }
  void OnNetworkError(const Base::Error& err) override {
    Add("error " + std::to_string(err.Code) + " " + err.Msg);
  }
  void OnMessageReceived(const NetworkMessageData&, IO::IReader& reader) override {
    Add("text " + reader.ReadString());
  }
  // Searches the whole log, old lines included, so a test that waits for a second connection has
  // to clear the log first.
  bool Has(const std::string& prefix) const {
    for (const std::string& l : log)
      if (l.starts_with(prefix)) return true;
    return false;
  }

 private:
  void Add(std::string line) {
    log.push_back(std::move(line));
    if (onEvent) onEvent();
  }
};

// Runs frames until `done` holds; the socket's thread makes progress meanwhile.
template <class Frame>
bool RunUntil(Frame frame, const std::function<bool()>& done) {
  // After 20 seconds the wait returns false, so a lost event fails the test instead of hanging it.
  // The frame runs before the check, so done sees its effect.
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < end) {
    frame();
    if (done()) return true;
    std::this_thread::yield();
  }
  return false;
}

// ---- the dispatcher ----

TEST(WebSocketsEventDispatcher, RaisesQueuedEventsInOrderReceiverBeforeDelegates) {
  auto scheduler = std::make_shared<FakeScheduler>();
  WebSocketsEventDispatcher d(scheduler);
  // The dispatcher registers itself with the scheduler once, on creation.
  ASSERT_EQ(scheduler->items.size(), 1u);
  EXPECT_EQ(scheduler->items.front().mode, Utils::UpdateableTimeMode::GameTimeUnscaled);
  Events e;
  d.AddDelegate(&e);
  d.AddReceiver(&e);
  d.NotifyConnected();
  d.NotifyMessage("hi");
  d.NotifyError("Connection lost. Reason: reset");
  // The Notify methods only queue. Subscribers therefore run in the update, whichever thread
  // reported the event.
  EXPECT_TRUE(e.log.empty());
  scheduler->Tick();
  EXPECT_EQ(e.log,
            (std::vector<std::string>{"open", "text hi", "data", "error 0 Connection lost. Reason: reset"}));
}

// An update raises only what was queued when it began. If it took in new events too, a subscriber
// that answers each event with another could keep one update running for ever.
TEST(WebSocketsEventDispatcher, EventQueuedDuringDispatchWaitsOneUpdate) {
  // No scheduler is given, so nothing ticks and the test calls Update itself.
  WebSocketsEventDispatcher d(nullptr);
  Events e;
  d.AddDelegate(&e);
  e.onEvent = [&] {
    // True for "open" alone. The "close" it queues is raised by the second update, when the size
    // is 2 and nothing more is queued.
    if (e.log.size() == 1) d.NotifyDisconnected();
  };
  d.NotifyConnected();
  d.Update();
  EXPECT_EQ(e.log, std::vector<std::string>{"open"});
  d.Update();
  EXPECT_EQ(e.log, (std::vector<std::string>{"open", "close"}));
}

// An exception leaves Update at once but keeps the queue usable: the event that threw counts as
// delivered and is not raised again, and those behind it stay.
TEST(WebSocketsEventDispatcher, ThrowingSubscriberLeavesTheRestForTheNextUpdate) {
  WebSocketsEventDispatcher d(nullptr);
  Events e;
  d.AddDelegate(&e);
  e.onEvent = [&] {
    if (e.log.size() == 2) throw std::runtime_error("boom");
  };
  d.NotifyConnected();
  d.NotifyDisconnected();
  d.NotifyConnected();
  EXPECT_THROW(d.Update(), std::runtime_error);
  // Of three events the first was delivered and the second threw after being logged, so one is
  // left.
  EXPECT_EQ(d.PendingCount(), 1u);
  d.Update();
  EXPECT_EQ(e.log, (std::vector<std::string>{"open", "close", "open"}));
}

// Delegates form a list that allows duplicates: after a, b, a one removal takes away one a, which
// leaves each object a single call.
TEST(WebSocketsEventDispatcher, DelegateTwiceAndRemoveDropsTheLatest) {
  WebSocketsEventDispatcher d(nullptr);
  Events a, b;
  d.AddDelegate(&a);
  d.AddDelegate(&b);
  d.AddDelegate(&a);
  d.RemoveDelegate(&a);
  d.NotifyConnected();
  d.Update();
  EXPECT_EQ(a.log.size(), 1u);
  EXPECT_EQ(b.log.size(), 1u);
}

// The queue is bounded, and messages beyond MaxPending are dropped so that it cannot grow without
// limit. The overflow handler runs once however many are lost, here 5.
TEST(WebSocketsEventDispatcher, FullQueueDropsTheConnectionOnceAndDisposeRaisesNothing) {
  auto scheduler = std::make_shared<FakeScheduler>();
  WebSocketsEventDispatcher d(scheduler);
  Events e;
  d.AddDelegate(&e);
  int drops = 0;
  d.SetOverflowHandler([&] { ++drops; });
  for (std::size_t i = 0; i < WebSocketsEventDispatcher::MaxPending + 5; ++i) d.NotifyMessage("m");
  EXPECT_EQ(d.PendingCount(), WebSocketsEventDispatcher::MaxPending);
  d.Update();
  EXPECT_EQ(drops, 1);
  // The object is registered as a delegate only, so each message adds one line and the log length
  // equals the number of events raised.
  EXPECT_EQ(e.log.size(), WebSocketsEventDispatcher::MaxPending);
  d.Update();
  EXPECT_EQ(drops, 1);

  // Dispose discards this queued event and leaves the scheduler; notifications and updates after
  // it have no effect.
  d.NotifyConnected();
  d.Dispose();
  EXPECT_TRUE(scheduler->items.empty());
  d.NotifyConnected();
  d.Update();
  EXPECT_EQ(e.log.size(), WebSocketsEventDispatcher::MaxPending);
}

// ---- texts and URLs ----

TEST(WebSocketsText, OneStringEachWay) {
  WebSocketsTextWriter w;
  // Content that was not written is told apart from written content: ToString has nothing to give
  // until the first Write.
  EXPECT_FALSE(w.ToString());
  w.Write(std::string_view("[1]"));
  EXPECT_EQ(*w.ToString(), "[1]");
  try {
    w.Write(std::string_view("again"));
    FAIL();
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_EQ(e.Message(), "Writer content is already set");
  }
  // Only strings fit a text message. The typed write reports that it is not implemented even
  // though the content is already set.
  EXPECT_THROW(w.Write(int32_t{1}), Engyn::NotImplementedError);
  WebSocketsTextReader r("abc");
  EXPECT_FALSE(r.Finished());
  EXPECT_EQ(r.ReadString(), "abc");
  // Reading marks the reader as finished but does not use up the text, so a further ReadString
  // returns it again.
  EXPECT_TRUE(r.Finished());
  EXPECT_EQ(r.ReadString(), "abc");
  EXPECT_THROW(r.ReadInt32(), Engyn::NotImplementedError);
}

// Missing parts get defaults: port 443 for wss, 80 for http, and "/" as the path. The query stays
// in the path, and the brackets around an IPv6 host are removed.
TEST(WebSocketUrl, Parts) {
  struct Case {
    const char* url;
    bool ok;
    const char* scheme;
    const char* host;
    const char* path;
    int32_t port;
  };
  // Port 0 is refused, and so is 99999, which is above the largest TCP port, 65535. A missing
  // host, a missing scheme and an unsupported scheme such as ftp fail as well.
  for (const Case& c : std::vector<Case>{
           {"wss://rt.example.com/ws?x=1", true, "wss", "rt.example.com", "/ws?x=1", 443},
           {"ws://127.0.0.1:8080", true, "ws", "127.0.0.1", "/", 8080},
           {"http://proxy.local", true, "http", "proxy.local", "/", 80},
           {"ws://[::1]:9/a", true, "ws", "::1", "/a", 9},
           {"ws://host:0/", false, "", "", "", 0},
           {"ws://host:99999/", false, "", "", "", 0},
           {"ws:///path", false, "", "", "", 0},
           {"nohost", false, "", "", "", 0},
           {"ftp://host/", false, "", "", "", 0},
       }) {
    SCOPED_TRACE(c.url);
    std::optional<WebSocketUrl> u = WebSocketUrl::Parse(c.url);
    ASSERT_EQ(u.has_value(), c.ok);
    if (!u) continue;
    EXPECT_EQ(u->Scheme, c.scheme);
    EXPECT_EQ(u->Host, c.host);
    EXPECT_EQ(u->Path, c.path);
    EXPECT_EQ(u->Port, c.port);
  }
}

// ---- the native binding on a fake table ----

struct FakeNative {
  // The table's functions capture nothing, so they find the data of the running test through this
  // pointer. It has to be set before an entry that uses it is called.
  static inline FakeNative* current = nullptr;
  // Polled by the client: 3 makes it raise "open", and 2 counts as connecting.
  int32_t state = 0;
  int32_t urlIndex = -1;
  int32_t connected = 0;
  std::deque<std::string> texts;
  int32_t errorCode = 0;
  std::string errorText;
  std::vector<std::string> calls;
  // A value of zero or more replaces the length of the waiting text, so a test can announce a size
  // with no such text behind it.
  int32_t forcedLength = -1;

  static Engyn::Plugins::WebSocketEntryPoints Table() {
    Engyn::Plugins::WebSocketEntryPoints t;
    // One fixed handle is enough, as the entries below ignore the handle and work on current.
    t.LFEngynWebSocketsCreate = [] { return Engyn::Plugins::WebSocketHandle(7); };
    t.LFEngynWebSocketAddUrl = [](uintptr_t, const char* s, const char* h, const char* p, int32_t port) {
      current->calls.push_back(std::string("url ") + s + " " + h + " " + p + " " + std::to_string(port));
    };
    t.LFEngynWebSocketAddProtocol = [](uintptr_t, const char* p) {
      current->calls.push_back(std::string("protocol ") + p);
    };
    t.LFEngynWebSocketConnect = [](uintptr_t) { current->calls.push_back("connect"); };
    t.LFEngynWebSocketDisconnect = [](uintptr_t) { current->calls.push_back("disconnect"); };
    t.LFEngynWebSocketPing = [](uintptr_t) {};
    t.LFEngynWebSocketOnWillGoBackground = [](uintptr_t) {};
    t.LFEngynWebSocketOnWasOnBackground = [](uintptr_t) {};
    t.LFEngynWebSocketUpdate = [](uintptr_t) {};
    // Null is recorded in its own way, because a message sent without content arrives here as
    // null.
    t.LFEngynWebSocketSend = [](uintptr_t, const char* text) {
      current->calls.push_back(text ? std::string("send ") + text : std::string("send null"));
    };
    t.LFEngynWebSocketGetState = [](uintptr_t) { return current->state; };
    t.LFEngynWebSocketIsConnected = [](uintptr_t) { return current->connected; };
    t.LFEngynWebSocketIsConnecting = [](uintptr_t) { return int32_t(current->state == 2); };
    t.LFEngynWebSocketInStandby = [](uintptr_t) { return int32_t(0); };
    t.LFEngynWebSocketGetConnectedUrlIndex = [](uintptr_t) { return current->urlIndex; };
    // A length of 0 means that no text is waiting. The next entry copies the whole text without a
    // terminator, so its buffer must hold at least this many bytes.
    t.LFEngynWebSocketGetMessageLength = [](uintptr_t) {
      if (current->forcedLength >= 0) return current->forcedLength;
      return current->texts.empty() ? int32_t(0) : int32_t(current->texts.front().size());
    };
    // Takes the text off the queue while copying it, so each one is delivered once. A text must be
    // waiting, as front is undefined on an empty queue.
    t.LFEngynWebSocketGetMessage = [](uintptr_t, uint8_t* b) {
      std::copy(current->texts.front().begin(), current->texts.front().end(), b);
      current->texts.pop_front();
      return int32_t(1);
    };
    t.LFEngynWebSocketGetErrorCode = [](uintptr_t) { return current->errorCode; };
    t.LFEngynWebSocketGetErrorLenght = [](uintptr_t) { return int32_t(current->errorText.size()); };
    // Reading the error also clears it, so the next poll finds none and it is raised once.
    t.LFEngynWebSocketGetError = [](uintptr_t, uint8_t* b) {
      std::copy(current->errorText.begin(), current->errorText.end(), b);
      current->errorCode = 0;
      current->errorText.clear();
      return int32_t(1);
    };
    t.LFEngynWebSocketDestroy = [](uintptr_t) {
      current->calls.push_back("destroy");
      return uintptr_t(0);
    };
    t.LFEngynWebSocketSetProxy = [](const char* h, int32_t p) {
      current->calls.push_back(std::string("proxy ") + h + " " + std::to_string(p));
    };
    t.LFEngynWebSocketSetVerbose = [](int32_t) {};
    t.LFEngynWebSocketSetStandbyTimeout = [](uintptr_t, int32_t) {};
    return t;
  }
};

class NativeBinding : public ::testing::Test {
 protected:
  void SetUp() override { FakeNative::current = &native; }
  // Runs after the locals of the test body are destroyed, so their clean-up still finds current
  // set.
  void TearDown() override { FakeNative::current = nullptr; }
  FakeNative native;
  Engyn::Plugins::WebSocketEntryPoints table = FakeNative::Table();
  std::shared_ptr<FakeScheduler> scheduler = std::make_shared<FakeScheduler>();
};

// One tick polls in a fixed order: at most one text, then a change of state, then the error. That
// is why "text one" comes before "open" here.
TEST_F(NativeBinding, OneTextPerPollThenStateThenError) {
  WebSocketClient c({"wss://a.example/ws", "ws://b.example:81/x?y"}, std::vector<std::string>{"wamp.2.json"},
                    scheduler, &table);
  // URLs and protocols are handed over on construction, and a URL without a port is passed on with
  // the default of its scheme.
  EXPECT_EQ(native.calls, (std::vector<std::string>{"url wss a.example /ws 443", "url ws b.example /x?y 81",
                                                    "protocol wamp.2.json"}));
  Events e;
  c.AddDelegate(&e);
  c.RegisterReceiver(&e);
  scheduler->Tick();
  EXPECT_TRUE(e.log.empty()) << "not registered before Connect";
  c.Connect();
  native.texts = {"one", "two"};
  native.state = 3;
  native.errorCode = 2;
  native.errorText = "bad";
  scheduler->Tick();
  EXPECT_EQ(e.log, (std::vector<std::string>{"text one", "data", "open", "error 2 bad"}));
  // The first poll left "two" waiting. It now adds its text and data lines, taking the log from 4
  // to 6, while the unchanged state raises no second "open".
  scheduler->Tick();
  EXPECT_EQ(e.log.back(), "data");
  EXPECT_EQ(e.log.size(), 6u);
  native.urlIndex = 1;
  EXPECT_EQ(*c.ConnectedUrl(), "ws://b.example:81/x?y");
  // Two URLs were given, so index 2 lies past the end and yields no URL.
  native.urlIndex = 2;
  EXPECT_FALSE(c.ConnectedUrl());
}

TEST_F(NativeBinding, SendsOnlyWhileConnectedAndUrlsReplaceSilently) {
  WebSocketClient c({"ws://a.example/"}, std::nullopt, scheduler, &table);
  Events e;
  c.AddDelegate(&e);
  c.Connect();
  auto m = c.CreateMessage({});
  m->Writer().Write("dropped");
  m->Send();
  native.connected = 1;
  auto empty = c.CreateMessage({});
  empty->Send();
  native.state = 3;
  scheduler->Tick();
  // Emptied so that the next check sees only what SetUrls does: it destroys the old socket and
  // adds the new URL, but does not connect.
  native.calls.clear();
  c.SetUrls({"ws://c.example/"});
  EXPECT_EQ(native.calls, (std::vector<std::string>{"destroy", "url ws c.example / 80"}));
  EXPECT_EQ(e.log, std::vector<std::string>{"open"});
  // Replacing the socket must not leave a second registration behind, or each tick would poll
  // twice.
  EXPECT_EQ(scheduler->items.size(), 1u);
  try {
    // Unlike SetUrls, CreateSocket does not replace: it throws while a socket exists.
    c.CreateSocket({"ws://d.example/"});
    FAIL();
  } catch (const Engyn::InvalidOperationError& ex) {
    EXPECT_EQ(ex.Message(), "Socket already existing");
  }
  c.SetProxy("");
  c.SetProxy("http://proxy.example");
  EXPECT_EQ(native.calls.back(), "proxy proxy.example 80");
  EXPECT_EQ(native.calls[native.calls.size() - 2], "proxy  0");
}

// The first send comes before the connection and is dropped, the second passes its text, and the
// third, which was not written to, passes null.
TEST_F(NativeBinding, SendLog) {
  WebSocketClient c({"ws://a.example/"}, std::nullopt, scheduler, &table);
  c.Connect();
  c.CreateMessage({})->Send();
  native.connected = 1;
  auto m = c.CreateMessage({});
  m->Writer().Write("x");
  m->Send();
  c.CreateMessage({})->Send();
  std::vector<std::string> sends;
  for (const std::string& s : native.calls)
    if (s.starts_with("send")) sends.push_back(s);
  EXPECT_EQ(sends, (std::vector<std::string>{"send x", "send null"}));
}

TEST_F(NativeBinding, OversizedNativeLengthDropsOnceWithoutCopying) {
  WebSocketClient c({"ws://a.example/"}, std::nullopt, scheduler, &table);
  Events e;
  c.AddDelegate(&e);
  c.Connect();
  // One above the limit, with no text queued behind it: a client that asked for the copy anyway
  // would read from an empty queue.
  native.forcedLength = WebSocket::MaxLength + 1;
  scheduler->Tick();
  // The oversized length is still announced on the second tick, yet neither the error nor the
  // disconnect may be repeated.
  scheduler->Tick();
  ASSERT_EQ(e.log.size(), 1u);
  EXPECT_TRUE(e.log[0].starts_with("error 2 "));
  EXPECT_EQ(std::count(native.calls.begin(), native.calls.end(), "disconnect"), 1);
}

// A disposed binding has no native object left, so using it throws an exception with a fixed text.
TEST_F(NativeBinding, DisposedBindingFailsOnUse) {
  WebSocket s(table, {"ws://a.example/"}, std::nullopt);
  s.Dispose();
  try {
    s.Connect();
    FAIL();
  } catch (const Engyn::NullReferenceError& ex) {
    EXPECT_EQ(ex.Message(), "Native object reference not set or already disposed");
  }
}

// ---- the managed client over the module, against a local server ----

class ManagedClient : public ::testing::Test {
 protected:
  std::shared_ptr<FakeScheduler> scheduler = std::make_shared<FakeScheduler>();
  // Clients are given a pointer to this object, so it has to outlive them. As a fixture member it
  // does, since the clients are locals of the test body.
  Events e;

  // Registers e in both roles, so a message shows up as a text line followed by a data line.
  std::unique_ptr<ManagedWebSocketClient> Make(
      const std::string& url,
      std::optional<std::vector<std::string>> protocols = std::vector<std::string>{"wamp.2.json"}) {
    auto c = std::make_unique<ManagedWebSocketClient>(std::vector<std::string>{url}, std::move(protocols),
                                                      scheduler);
    c->AddDelegate(&e);
    c->RegisterReceiver(&e);
    return c;
  }
  // Ticks while it waits, because events stay queued until a tick raises them.
  bool Until(const std::string& prefix) {
    return RunUntil([&] { scheduler->Tick(); }, [&] { return e.Has(prefix); });
  }
  void Send(ManagedWebSocketClient& c, const std::string& text) {
    auto m = c.CreateMessage({});
    m->Writer().Write(std::string_view(text));
    m->Send();
  }
};

TEST_F(ManagedClient, OpensEchoesAndCloses) {
  WebSocketTestServer server;
  auto c = Make(server.Url());
  EXPECT_FALSE(c->Connected());
  EXPECT_FALSE(c->Connecting());
  EXPECT_EQ(*c->ConnectedUrl(), server.Url());
  c->Connect();
  ASSERT_TRUE(Until("open"));
  EXPECT_TRUE(c->Connected());
  EXPECT_EQ(server.Offered(), "wamp.2.json");
  Send(*c, "[1,\"realm\"]");
  ASSERT_TRUE(Until("text"));
  EXPECT_EQ(e.log, (std::vector<std::string>{"open", "text [1,\"realm\"]", "data"}));
  c->Disconnect();
  ASSERT_TRUE(Until("close"));
  EXPECT_FALSE(e.Has("error"));
  // The server logs on its own thread, so this waits without ticking until it has recorded both
  // the message and the close.
  ASSERT_TRUE(RunUntil([] {}, [&] { return server.Frames().size() == 2; }));
  EXPECT_EQ(server.Frames().back(), "closed 1000");
}

// The client must reject an upgrade that selects no subprotocol or one it did not offer. It
// reports the error first and then "close", without an "open".
TEST_F(ManagedClient, SubprotocolMustBeOneOffered) {
  for (std::optional<std::string> selected :
       {std::optional<std::string>(), std::optional<std::string>("other")}) {
    WebSocketTestServer server(selected);
    e.log.clear();
    auto c = Make(server.Url());
    c->Connect();
    ASSERT_TRUE(Until("close"));
    ASSERT_FALSE(e.log.empty());
    EXPECT_TRUE(e.log[0].starts_with("error 0 WebSocket handshake failed. Reason: the server selected"))
        << e.log[0];
    EXPECT_FALSE(e.Has("open"));
    EXPECT_FALSE(c->Connected());
  }
}

// 1000 is the normal closure code and 4001 lies in the range kept for private use. Both must end
// in "close" and leave the client disconnected.
TEST_F(ManagedClient, ServerCloseCodes) {
  for (const char* code : {"1000", "4001"}) {
    WebSocketTestServer server;
    e.log.clear();
    auto c = Make(server.Url());
    c->Connect();
    ASSERT_TRUE(Until("open"));
    Send(*c, std::string("close:") + code);
    ASSERT_TRUE(Until("close")) << code;
    EXPECT_FALSE(c->Connected());
  }
}

// The text must end in the system's own reason, so a message that merely wraps it would fail the
// comparison.
TEST_F(ManagedClient, RefusedPortGivesCodeZeroWithTheInnermostCause) {
  auto c = Make("ws://127.0.0.1:" + std::to_string(ClosedPort()) + "/");
  c->Connect();
  ASSERT_TRUE(Until("close"));
  ASSERT_GE(e.log.size(), 1u);
  EXPECT_EQ(e.log[0], "error 0 Connection failed. Reason: Connection refused");
}

// The limit includes its own value: 1048576 bytes (1024 * 1024) arrive, while one more ends the
// connection with 1009, the standard code for a message that is too big.
TEST_F(ManagedClient, MessageCapIsOneMebibyte) {
  WebSocketTestServer server;
  auto c = Make(server.Url());
  c->Connect();
  ASSERT_TRUE(Until("open"));
  Send(*c, "big:1048576");
  ASSERT_TRUE(Until("text"));
  // Entry 0 is "open", so entry 1 is the message: 5 characters of prefix and 1048576 of payload,
  // 1048581 in all.
  EXPECT_EQ(e.log[1].size(), std::string("text ").size() + 1048576);
  Send(*c, "big:1048577");
  ASSERT_TRUE(Until("close"));
  EXPECT_TRUE(e.Has("error 0 Message too big. Reason: "));
  // The two requests and the close make three entries.
  ASSERT_TRUE(RunUntil([] {}, [&] { return server.Frames().size() == 3; }));
  EXPECT_EQ(server.Frames().back(), "closed 1009");
}

TEST_F(ManagedClient, DisposeWithEventsQueuedRaisesNothingAndUrlsReplaceSilently) {
  WebSocketTestServer server;
  auto c = Make(server.Url());
  c->Connect();
  ASSERT_TRUE(Until("open"));
  Send(*c, "echo");
  // Waits without ticking, so the echo is queued but not yet raised when SetUrls discards it.
  ASSERT_TRUE(RunUntil([] {}, [&] { return c->Dispatcher().PendingCount() > 0; }));
  c->SetUrls({server.Url()});
  EXPECT_EQ(e.log, std::vector<std::string>{"open"});
  EXPECT_FALSE(c->Connected());
  c->Connect();
  // The same again for what the new connection queues first, this time discarded by Dispose.
  ASSERT_TRUE(RunUntil([] {}, [&] { return c->Dispatcher().PendingCount() > 0; }));
  c->Dispose();
  scheduler->Tick();
  EXPECT_EQ(e.log, std::vector<std::string>{"open"});
  EXPECT_TRUE(scheduler->items.empty());
}

TEST_F(ManagedClient, ProxyTunnelsOnlyForHostsNotLoopback) {
  WebSocketTestServer server;
  ConnectProxy proxy;
  // Loopback never goes through the proxy.
  auto direct = Make(server.Url());
  direct->SetProxy("http://127.0.0.1:" + std::to_string(proxy.Port()));
  direct->Connect();
  ASSERT_TRUE(Until("open"));
  EXPECT_TRUE(proxy.Lines().empty());
  // Both clients report to the same log, so the first is ended before the log is cleared;
  // otherwise its lines could satisfy the waits for the second.
  direct->Dispose();

  e.log.clear();
  // The .test domain is reserved and does not resolve in public DNS, so this "open" depends on the
  // proxy, which gets the name unresolved and connects to this machine.
  std::string far = "ws://realtime.test:" + std::to_string(server.Port()) + "/ws";
  auto tunnelled = Make(far);
  tunnelled->SetProxy("http://127.0.0.1:" + std::to_string(proxy.Port()));
  tunnelled->Connect();
  ASSERT_TRUE(Until("open"));
  EXPECT_EQ(proxy.Lines(),
            std::vector<std::string>{"CONNECT realtime.test:" + std::to_string(server.Port()) + " HTTP/1.1"});
  Send(*tunnelled, "through");
  ASSERT_TRUE(Until("text through"));
}

// The chain and the host name are checked separately: the second case has no trusted root to end
// the chain in, while the third has one but asks for a host the certificate does not cover.
TEST_F(ManagedClient, SecureConnectionChecksTheChainAndTheHost) {
  WebSocketTestServer server(std::string("wamp.2.json"), true);
  struct Case {
    const char* name;
    std::string trust;
    std::string url;
    bool opens;
  };
  for (const Case& c : std::vector<Case>{
           {"trusted", FixtureCertificateFile(), server.SecureUrl(), true},
           {"untrusted", "/nonexistent/ca.pem", server.SecureUrl(), false},
           {"wrong host", FixtureCertificateFile(), server.SecureUrl("127.0.0.1"), false},
       }) {
    SCOPED_TRACE(c.name);
    // The socket takes the trust store's place when it is made (the store is read at its first wss://).
    ::setenv("SSL_CERT_FILE", c.trust.c_str(), 1);
    e.log.clear();
    auto client = Make(c.url);
    ::unsetenv("SSL_CERT_FILE");
    client->Connect();
    // Waits for either outcome, so a case that goes the wrong way fails at the comparison instead
    // of running into the deadline.
    ASSERT_TRUE(RunUntil([&] { scheduler->Tick(); }, [&] { return e.Has("open") || e.Has("close"); }));
    EXPECT_EQ(e.Has("open"), c.opens);
    if (!c.opens) {
      ASSERT_FALSE(e.log.empty());
      EXPECT_TRUE(e.log[0].starts_with("error 0 TLS handshake failed. Reason: ")) << e.log[0];
    }
    client->Dispose();
  }
}

// Stops reading at "hold" until released: what the client writes meanwhile waits in its socket.
class HoldingScript final : public IPeerScript {
 public:
  void Opened(int) override {}
  void Closed(int) override {}
  std::vector<PeerReply> Answer(int, const std::string& frame) override {
    if (frame == "hold") {
      std::unique_lock lock(_mutex);
      _held = true;
      // The wait gives up the mutex, so Held and Release can get in. The predicate also covers a
      // Release that comes first, and as _released stays true, a later "hold" passes straight
      // through.
      _release.wait(lock, [this] { return _released; });
      return {};
    }
    // Keeps the large frames of the test from being echoed, while short ones such as "after" are.
    if (frame.size() > 64) return {};
    return {PeerReply{PeerReply::Kind::Text, frame, 1000}};
  }
  bool Held() {
    std::lock_guard lock(_mutex);
    return _held;
  }
  void Release() {
    {
      std::lock_guard lock(_mutex);
      _released = true;
    }
    // Notifies after the lock is released, so the woken thread can take it at once.
    _release.notify_all();
  }

 private:
  std::mutex _mutex;
  std::condition_variable _release;
  bool _held = false;
  bool _released = false;
};

// While the peer does not read, a ping cannot leave. Asking for more must neither pile them up
// behind it nor break the connection.
TEST_F(ManagedClient, PingsAskedFasterThanThePeerAnswersKeepOneInFlight) {
  auto script = std::make_shared<HoldingScript>();
  WebSocketTestServer server(script);
  auto c = Make(server.Url());
  c->Connect();
  ASSERT_TRUE(Until("open"));
  Send(*c, "hold");
  // From here on the peer answers nothing until Release, so the frames below have to wait.
  ASSERT_TRUE(RunUntil([] {}, [&] { return script->Held(); }));
  // More than the socket buffers take: the client's write stays pending, and a ping with it.
  for (int i = 0; i < 24; ++i) Send(*c, std::string(1000 * 1000, 'x'));
  for (int i = 0; i < 50; ++i) c->Ping();
  script->Release();
  Send(*c, "after");
  // Messages keep their order, so this echo shows that the 24 large frames, 24000000 bytes in all,
  // were read before it.
  ASSERT_TRUE(Until("text after"));
  EXPECT_TRUE(c->Connected());
  EXPECT_FALSE(e.Has("error"));
  EXPECT_GE(server.Pings(), 1);
  EXPECT_LE(server.Pings(), 2) << "one ping in flight, the rest dropped while it was";
  c->Ping();
  // If an answered ping were still counted as in flight, this later one would be dropped too.
  ASSERT_TRUE(RunUntil([] {}, [&] { return server.Pings() >= 2; })) << "a ping after the last is sent";
  // Released before the server goes, so its connection ends.
}

}  // namespace ConnectionTests
