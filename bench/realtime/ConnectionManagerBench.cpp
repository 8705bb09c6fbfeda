// The connection manager over the managed socket against the scripted peer on loopback: a call's
// round trip while joined, and the rejoin after the peer cuts the socket (the reconnect check
// runs every second of unscaled time; the frames here advance it by the real time that passed).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/connection/ConnectionManager.hpp"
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

struct Session {
  std::shared_ptr<ConnectionTests::ScriptedWampPeer> peer =
      std::make_shared<ConnectionTests::ScriptedWampPeer>();
  ConnectionTests::WebSocketTestServer server{peer};
  std::shared_ptr<Utils::UpdateScheduler> scheduler = std::make_shared<Utils::UpdateScheduler>();
  std::shared_ptr<WebSockets::ManagedWebSocketClient> socket =
      std::make_shared<WebSockets::ManagedWebSocketClient>(
          std::vector<std::string>{server.Url()}, std::vector<std::string>{"wamp.2.json"}, scheduler);
  std::shared_ptr<Connection::ConnectionManager> manager =
      std::make_shared<Connection::ConnectionManager>(socket);
  Clock::time_point last = Clock::now();

  Session() {
    manager->ForcedUser = Connection::ConnectionManager::UserData(42, "bench-token");
    manager->SetLoginGenericData(std::make_shared<Endpoints>(server.Url()));
    manager->SetScheduler(scheduler);
  }
  ~Session() { manager->Dispose(); }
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

}  // namespace
