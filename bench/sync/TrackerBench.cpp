// The event tracker's costs: one game event tracked (its breadcrumb, data setup, device facts and
// "event" command; goal 20 us), and a batch of 200 waiting events built into its request and
// gzipped (goal 5 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Log.hpp"
#include "framework/hardware/FakeDeviceInfo.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/network/FakeUserService.hpp"
#include "framework/network/HttpRequest.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/server-sync/FakeCommandQueue.hpp"
#include "framework/server-sync/LanternfoldEventTracker.hpp"

using namespace Lanternfold;
using Attributes::AttrDic;
using Attributes::MakeAttr;

namespace {

class Endpoint : public Login::ILoginEndpoint {
 public:
  const std::optional<std::string>& BaseUrl() const override { return _base; }
  void SetBaseUrl(std::optional<std::string> url) override { _base = std::move(url); }
  void SetupHttpRequest(Network::HttpRequest& req, const std::string& uri) override {
    req.SetUrl(*_base + uri);
    req.AddQueryParam("session_id", "s");
  }

 private:
  std::optional<std::string> _base = std::string("https://bench.test/");
};

// A queue that takes each command and forgets it, so the figure is the tracker's alone.
class DroppingQueue : public ServerSync::FakeCommandQueue {
 public:
  void Add(std::shared_ptr<ServerSync::Command> cmd, ServerSync::CommandResponseDelegate) override {
    benchmark::DoNotOptimize(cmd.get());
  }
};

// The breadcrumb trail as the game keeps it: in memory, not on the console.
class Trail : public Base::Log::IBreadcrumbLogger {
 public:
  void Leave(std::string_view message) override { benchmark::DoNotOptimize(message.data()); }
};

struct World {
  std::shared_ptr<Network::FakeHttpClient> http = std::make_shared<Network::FakeHttpClient>();
  std::shared_ptr<Login::FakeUserService> users = std::make_shared<Login::FakeUserService>(1);
  std::shared_ptr<Endpoint> endpoint = std::make_shared<Endpoint>();  // the tracker holds it weakly
  std::shared_ptr<ServerSync::LanternfoldEventTracker> tracker;
  World() {
    Base::Log::SetBreadcrumbLogger(std::make_shared<Trail>());
    users->Session = std::string(1, 's');  // a literal here trips a false overlap warning of GCC 12
    auto device = std::make_shared<Hardware::FakeDeviceInfo>();
    tracker = std::make_shared<ServerSync::LanternfoldEventTracker>(nullptr, http, device, endpoint, users);
    http->On("https://bench.test/", 200, "{}", {}, Network::FakeHttpClient::Timing::NextFrame);
  }
  ~World() { tracker->Dispose(); }
};

Attributes::AttrPtr<AttrDic> LevelData(int i) {
  auto game = MakeAttr<AttrDic>();
  game->SetValue("level", i);
  game->SetValue("stars", i % 4);
  game->SetValue("words", "moss,glyph,lantern,fold");
  auto data = MakeAttr<AttrDic>();
  data->Set("game", game);
  return data;
}

void BM_TrackEvent(benchmark::State& state) {
  World w;
  auto queue = std::make_shared<DroppingQueue>();
  w.tracker->SetCommandQueue(queue);
  int i = 0;
  for (auto _ : state) w.tracker->TrackEvent("level.end", LevelData(i++), nullptr);
}
BENCHMARK(BM_TrackEvent)->Unit(benchmark::kMicrosecond);

void BM_BatchOf200BuiltAndGzipped(benchmark::State& state) {
  size_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    World w;
    for (int i = 0; i < 200; ++i) w.tracker->TrackSystemEvent("level.end", LevelData(i), nullptr);
    state.ResumeTiming();
    w.tracker->Send();
    auto request = w.http->Requests().back();
    bytes = request->Body()->size();
    request->BeforeSend();
    benchmark::DoNotOptimize(request->Body()->size());
    state.PauseTiming();
    w.http->ClearScripts();
    state.ResumeTiming();
  }
  state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BatchOf200BuiltAndGzipped)->Unit(benchmark::kMillisecond);

}  // namespace
