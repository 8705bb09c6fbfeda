// The WebSocket transport: echo round trips on loopback through the module, the dispatcher's cost
// per event, what an idle connection's thread costs, and how long the main thread is held while
// connections open and close.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <string>
#include <thread>

#include "framework/connection/ManagedWebSocketClient.hpp"
#include "framework/connection/WebSocketsEventDispatcher.hpp"
#include "framework/connection/tests/peer/WebSocketTestServer.hpp"

namespace {
namespace beast = boost::beast;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using namespace Lanternfold;

// Echoes every frame of one connection.
class EchoServer {
 public:
  EchoServer() : _thread([this] { Run(); }) {}
  ~EchoServer() { _thread.join(); }
  std::string Url() const {
    return "ws://127.0.0.1:" + std::to_string(_acceptor.local_endpoint().port()) + "/";
  }

 private:
  void Run() {
    beast::error_code ec;
    tcp::socket socket(_io);
    _acceptor.accept(socket, ec);
    if (ec) return;
    beast::websocket::stream<tcp::socket> ws(std::move(socket));
    ws.set_option(beast::websocket::stream_base::decorator([](beast::websocket::response_type& res) {
      res.set(beast::http::field::sec_websocket_protocol, "wamp.2.json");
    }));
    ws.accept(ec);
    while (!ec) {
      beast::flat_buffer in;
      ws.read(in, ec);
      if (ec) break;
      ws.text(true);
      ws.write(in.data(), ec);
    }
  }
  net::io_context _io;
  tcp::acceptor _acceptor{_io, tcp::endpoint(net::ip::make_address("127.0.0.1"), 0)};
  std::thread _thread;
};

struct Counter final : Network::INetworkClientDelegate, Network::INetworkMessageReceiver {
  int opened = 0;
  int texts = 0;
  void OnClientConnected() override { ++opened; }
  void OnClientDisconnected() override {}
  void OnMessageReceived(const Network::NetworkMessageData&) override {}
  void OnNetworkError(const Base::Error&) override {}
  void OnMessageReceived(const Network::NetworkMessageData&, IO::IReader& r) override {
    benchmark::DoNotOptimize(r.ReadString());
    ++texts;
  }
};

template <class Done>
void Pump(WebSockets::ManagedWebSocketClient& c, Done done) {
  while (!done()) c.Dispatcher().Update();
}

// 1,000 sequential round trips of a 100-byte text: send, wait for the echo on the main thread.
void BM_EchoRoundTrips(benchmark::State& state) {
  EchoServer server;
  WebSockets::ManagedWebSocketClient client({server.Url()}, std::vector<std::string>{"wamp.2.json"}, nullptr);
  Counter counter;
  client.AddDelegate(&counter);
  client.RegisterReceiver(&counter);
  client.Connect();
  Pump(client, [&] { return counter.opened > 0; });
  const std::string text(100, 'x');
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      int before = counter.texts;
      auto m = client.CreateMessage({});
      m->Writer().Write(std::string_view(text));
      m->Send();
      Pump(client, [&] { return counter.texts > before; });
    }
  }
  client.Dispose();
}
BENCHMARK(BM_EchoRoundTrips)->Unit(benchmark::kMillisecond)->UseRealTime();

// One message queued from another thread's call and raised to a receiver and a delegate.
void BM_DispatchPerEvent(benchmark::State& state) {
  WebSockets::WebSocketsEventDispatcher d(nullptr);
  Counter counter;
  d.AddDelegate(&counter);
  d.AddReceiver(&counter);
  const std::string text(100, 'x');
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) d.NotifyMessage(text);
    d.Update();
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_DispatchPerEvent);

double ProcessCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return ts.tv_sec + ts.tv_nsec / 1e9;
}

// An open connection left alone for 5 s: the process's CPU time over that span, in percent of one
// core (the main thread sleeps, so it is the socket's thread and the server's).
void BM_IdleConnectionCpu(benchmark::State& state) {
  EchoServer server;
  WebSockets::ManagedWebSocketClient client({server.Url()}, std::vector<std::string>{"wamp.2.json"}, nullptr);
  Counter counter;
  client.AddDelegate(&counter);
  client.Connect();
  Pump(client, [&] { return counter.opened > 0; });
  for (auto _ : state) {
    double before = ProcessCpuSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(5));
    state.counters["cpu_percent"] = (ProcessCpuSeconds() - before) / 5.0 * 100.0;
  }
  client.Dispose();
}
BENCHMARK(BM_IdleConnectionCpu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

struct OpenWatch final : Network::INetworkClientDelegate {
  bool opened = false;
  bool failed = false;
  void OnClientConnected() override { opened = true; }
  void OnClientDisconnected() override { failed = !opened; }
  void OnMessageReceived(const Network::NetworkMessageData&) override {}
  void OnNetworkError(const Base::Error&) override { failed = true; }
};

// 20 connections opened and closed one after another while the main thread runs frames (each frame
// the dispatcher's update; the client made and its Connect in one frame, its Dispose in another):
// the longest main-thread step, which is what a frame of the game would be held. Over wss:// the
// trust store is read on the socket's thread at the first secure connection of the process.
void BM_ConnectionsOpenedWhileFramesRun(benchmark::State& state, bool secure) {
  ConnectionTests::WebSocketTestServer server(std::string("wamp.2.json"), secure);
  if (secure) ::setenv("SSL_CERT_FILE", ConnectionTests::FixtureCertificateFile().c_str(), 1);
  const std::string url = secure ? server.SecureUrl() : server.Url();
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    double longest = 0, steps = 0, total = 0;
    auto step = [&](auto&& work) {
      const Clock::time_point start = Clock::now();
      work();
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      longest = std::max(longest, ms);
      total += ms;
      ++steps;
    };
    for (int i = 0; i < 20; ++i) {
      std::unique_ptr<WebSockets::ManagedWebSocketClient> client;
      OpenWatch watch;
      step([&] {
        client = std::make_unique<WebSockets::ManagedWebSocketClient>(
            std::vector<std::string>{url}, std::vector<std::string>{"wamp.2.json"}, nullptr);
        client->AddDelegate(&watch);
        client->Connect();
      });
      const Clock::time_point end = Clock::now() + std::chrono::seconds(10);
      while (!watch.opened && !watch.failed && Clock::now() < end) {
        step([&] { client->Dispatcher().Update(); });
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
      if (!watch.opened) {
        state.SkipWithError("a connection did not open");
        break;
      }
      step([&] { client->Dispose(); });
      step([&] { client.reset(); });
    }
    state.counters["longest_step_ms"] = longest;
    state.counters["mean_step_us"] = steps ? total / steps * 1e3 : 0;
  }
  if (secure) ::unsetenv("SSL_CERT_FILE");
}
BENCHMARK_CAPTURE(BM_ConnectionsOpenedWhileFramesRun, ws, false)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ConnectionsOpenedWhileFramesRun, wss, true)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
