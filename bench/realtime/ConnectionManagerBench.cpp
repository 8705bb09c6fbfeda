// The connection manager over the managed socket against the scripted peer on loopback: a call's
// round trip while joined, and the rejoin after the peer cuts the socket (the reconnect check
// runs every second of unscaled time; the frames here advance it by the real time that passed).
// And against the tests' WAMP router (scripts/wamp-router, when node 20 and its packages are
// there): a call's round trip in a game paced at 60 frames a second, beside a plain Node client's
// on the same router in the same run.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/connection/ConnectionManager.hpp"
#include "framework/connection/ConnectionManagerConfig.hpp"
#include "framework/connection/ManagedWebSocketClient.hpp"
#include "framework/connection/tests/peer/ScriptedWampPeer.hpp"
#include "framework/login/ILoginGenericData.hpp"
#include "framework/utils/UpdateScheduler.hpp"
#include "platform/engyn/core/Object.hpp"

namespace {

using namespace Lanternfold;
using Clock = std::chrono::steady_clock;

class Endpoints final : public Engyn::Object, public Login::ILoginGenericData {
 public:
  explicit Endpoints(std::string url) {
    auto data = std::make_shared<Login::GenericData>();
    data->Social = Login::SocialFrameworkData{std::vector<std::string>{std::move(url)}};
    _data = std::move(data);
  }
  std::shared_ptr<const Login::GenericData> Data() const override { return _data; }

 private:
  std::shared_ptr<const Login::GenericData> _data;
};

// The manager over the managed socket to `url`, updated by its own scheduler.
struct Client {
  std::shared_ptr<Utils::UpdateScheduler> scheduler = std::make_shared<Utils::UpdateScheduler>();
  std::shared_ptr<WebSockets::ManagedWebSocketClient> socket;
  std::shared_ptr<Connection::ConnectionManager> manager;
  Clock::time_point last = Clock::now();

  explicit Client(const std::string& url)
      : socket(std::make_shared<WebSockets::ManagedWebSocketClient>(
            std::vector<std::string>{url}, std::vector<std::string>{"wamp.2.json"}, scheduler)),
        manager(std::make_shared<Connection::ConnectionManager>(socket)) {
    manager->ForcedUser = Connection::ConnectionManager::UserData(42, "bench-token");
    manager->SetLoginGenericData(std::make_shared<Endpoints>(url));
    manager->SetScheduler(scheduler);
  }
  ~Client() { manager->Dispose(); }
  void Frame() {
    const Clock::time_point now = Clock::now();
    const float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    scheduler->Update(dt, dt);
  }
  template <class F>
  bool Until(F done) {
    const Clock::time_point end = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < end) {
      Frame();
      if (done()) return true;
      std::this_thread::yield();
    }
    return false;
  }
};

// The scripted peer and its server, made before the client that connects to them.
struct PeerServer {
  std::shared_ptr<ConnectionTests::ScriptedWampPeer> peer =
      std::make_shared<ConnectionTests::ScriptedWampPeer>();
  ConnectionTests::WebSocketTestServer server{peer};
};

struct Session : PeerServer, Client {
  Session() : Client(server.Url()) {}
  bool Call(const std::string& procedure, const Attributes::AttrPtr<Attributes::AttrDic>& kwargs = nullptr) {
    bool answered = false;
    manager->Call(procedure, nullptr, kwargs,
                  [&](const auto&, const auto&, const auto&) { answered = true; });
    return Until([&] { return answered; });
  }
};

void BM_CallRoundTrip(benchmark::State& state) {
  Session s;
  s.manager->Connect();
  if (!s.Until([&] { return s.manager->IsConnected(); })) return state.SkipWithError("no join");
  for (auto _ : state)
    if (!s.Call("pvp.blocked_users")) return state.SkipWithError("no answer");
}
BENCHMARK(BM_CallRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_RejoinAfterCut(benchmark::State& state) {
  Session s;
  s.manager->Connect();
  if (!s.Until([&] { return s.manager->IsConnected(); })) return state.SkipWithError("no join");
  const auto cut = Attributes::JsonAttrParser().ParseString(R"({"do":"cut"})")->AsDic();
  for (auto _ : state) {
    state.PauseTiming();
    bool closed = false;
    s.manager->Call(ConnectionTests::ScriptedWampPeer::ControlProcedure, nullptr, cut,
                    [](const auto&, const auto&, const auto&) {});
    s.manager->OnClosed().Add([&] { closed = true; });
    if (!s.Until([&] { return closed; })) return state.SkipWithError("no cut");
    s.manager->OnClosed().Clear();
    state.ResumeTiming();
    if (!s.Until([&] { return s.manager->IsConnected(); })) return state.SkipWithError("no rejoin");
  }
}
BENCHMARK(BM_RejoinAfterCut)->Unit(benchmark::kMillisecond)->Iterations(5);

// scripts/wamp-router as a child: it ends when its standard input closes.
class Router {
 public:
  Router() {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return;
    _pid = ::fork();
    if (_pid == 0) {
      ::dup2(in[0], STDIN_FILENO);
      ::dup2(out[1], STDOUT_FILENO);
      ::close(in[1]);
      ::close(out[0]);
      const std::string script = std::string(MG_SOURCE_DIR) + "/scripts/wamp-router";
      ::execl("/bin/bash", "bash", script.c_str(), "0", static_cast<char*>(nullptr));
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
  ~Router() {
    if (_stdin >= 0) ::close(_stdin);
    if (_pid > 0) ::waitpid(_pid, nullptr, 0);
    if (_lines) std::fclose(_lines);
  }
  int Port() const { return _port; }
  std::string Url() const { return "ws://127.0.0.1:" + std::to_string(_port) + "/ws"; }

 private:
  FILE* _lines = nullptr;
  pid_t _pid = -1;
  int _stdin = -1;
  int _port = 0;
};

bool RouterPackagesThere() {
  const std::string modules = std::string(MG_SOURCE_DIR) + "/framework/connection/tests/wamp/node_modules";
  return ::access(modules.c_str(), F_OK) == 0 && std::system("node -e 0 >/dev/null 2>&1") == 0;
}

// The plain Node client's median round trip over `count` back-to-back calls, in microseconds.
double NodeMedianMicros(const std::string& url, int count) {
  const std::string command = "node " + std::string(MG_SOURCE_DIR) + "/bench/realtime/node_call_client.js " +
                              url + " " + std::to_string(count) + " 2>/dev/null";
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) return 0;
  char line[128] = {};
  double median = 0;
  if (std::fgets(line, sizeof line, p)) std::sscanf(line, "MEDIAN_US %lf", &median);
  ::pclose(p);
  return median;
}

// 120 frames at 60 a second against the router: in each frame's game step (after the update) a
// call of "test.add" leaves when none is under way; its answer is taken by a later update, as the
// game takes it. The round trip runs from the call to its handler. The Node client's 200
// back-to-back calls on the same router run after each repetition.
void BM_RouterCallAt60Fps(benchmark::State& state) {
  if (!RouterPackagesThere()) return state.SkipWithError("no node 20 or no router packages");
  Router router;
  if (router.Port() == 0) return state.SkipWithError("the router did not start");
  Client c(router.Url());
  auto config = std::make_shared<Connection::ConnectionManagerConfig>();
  config->Realm = "realm1";
  c.manager->SetConfig(config);
  c.manager->Connect();
  if (!c.Until([&] { return c.manager->IsConnected(); })) return state.SkipWithError("no join");
  const auto args = Attributes::JsonAttrParser().ParseString("[2,3]")->AsList();
  const auto frame = std::chrono::nanoseconds(16'666'667);
  std::vector<double> trips;
  for (auto _ : state) {
    trips.clear();
    bool underWay = false;
    Clock::time_point sent;
    Clock::time_point next = Clock::now();
    for (int f = 0; f < 120; ++f) {
      next += frame;
      c.Frame();
      if (!underWay) {
        underWay = true;
        sent = Clock::now();
        c.manager->Call("test.add", args, nullptr, [&](const auto&, const auto&, const auto&) {
          trips.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
          underWay = false;
        });
      }
      std::this_thread::sleep_until(next);
    }
    if (trips.empty()) return state.SkipWithError("no answer");
    std::sort(trips.begin(), trips.end());
    state.counters["trip_median_ms"] = trips[trips.size() / 2];
    state.counters["trip_longest_ms"] = trips.back();
    state.counters["trips"] = static_cast<double>(trips.size());
    state.PauseTiming();
    state.counters["node_median_ms"] = NodeMedianMicros(router.Url(), 200) / 1e3;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RouterCallAt60Fps)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
