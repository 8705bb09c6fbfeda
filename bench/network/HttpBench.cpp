#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/network/CurlHttpClient.hpp"
#include "framework/network/EngynWebRequestHttpClient.hpp"
#include "framework/network/FakeYieldHttpClient.hpp"
#include "framework/network/HttpEncoding.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/net/CurlTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"
#include "platform/engyn/testing/LocalHttpServer.hpp"

namespace {

using namespace Lanternfold::Network;

// The engine's way: the first step inside StartCoroutine, then one step per Frame(); no
// allocation of its own per frame.
class BenchRunner : public Engyn::Object, public Lanternfold::Utils::ICoroutineRunner {
 public:
  Engyn::Routine StartCoroutine(Engyn::Routine routine) override {
    if (routine && routine.MoveNext()) _running.push_back(routine);
    return routine;
  }
  void StopCoroutine(const Engyn::Routine& routine) override {
    for (auto& r : _running)
      if (r == routine) r = nullptr;
  }
  void Frame() {
    for (size_t i = 0; i < _running.size(); ++i) {
      Engyn::Routine& r = _running[i];
      if (r && !r.MoveNext()) r = nullptr;
    }
    while (!_running.empty() && !_running.back()) _running.pop_back();
  }
  size_t Running() const { return _running.size(); }

 private:
  std::vector<Engyn::Routine> _running;
};

std::vector<uint8_t> TextBody(size_t size) {
  std::string text;
  while (text.size() < size)
    text += "{\"level\":" + std::to_string(text.size()) + ",\"words\":[\"MOSS\",\"GLYPH\",\"WHEEL\"]},\n";
  text.resize(size);
  return std::vector<uint8_t>(text.begin(), text.end());
}

// Target: <= 10 ms for 1 MiB.
void BM_Decode_Gzip_1MiB(benchmark::State& state) {
  const auto body = HttpEncoding::Encode(TextBody(size_t{1} << 20), HttpEncoding::Gzip);
  for (auto _ : state) benchmark::DoNotOptimize(HttpEncoding::Decode(body, HttpEncoding::Gzip));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) << 20);
}
BENCHMARK(BM_Decode_Gzip_1MiB)->Unit(benchmark::kMillisecond);

// Target: <= 3 ms for 1 MiB.
void BM_Decode_Lz4_1MiB(benchmark::State& state) {
  const auto body = HttpEncoding::Encode(TextBody(size_t{1} << 20), HttpEncoding::LZ4);
  for (auto _ : state) benchmark::DoNotOptimize(HttpEncoding::Decode(body, HttpEncoding::LZ4));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) << 20);
}
BENCHMARK(BM_Decode_Lz4_1MiB)->Unit(benchmark::kMillisecond);

// Baseline for the two above: a copy of the decoded size.
void BM_Baseline_Copy_1MiB(benchmark::State& state) {
  const auto body = TextBody(size_t{1} << 20);
  for (auto _ : state) benchmark::DoNotOptimize(std::vector<uint8_t>(body));
}
BENCHMARK(BM_Baseline_Copy_1MiB)->Unit(benchmark::kMillisecond);

// Target: <= 5 ms for 1,000 small requests sent in one frame and drained through the pump (one
// frame each on the fake transport), requests made in the loop.
void BM_Pump_1000QueuedRequests(benchmark::State& state) {
  auto runner = std::make_shared<BenchRunner>();
  auto client = std::make_shared<FakeYieldHttpClient>(runner);
  client->FramesPerRequest = 1;
  int64_t answered = 0;
  HttpResponseDelegate count = [&answered](const std::shared_ptr<HttpResponse>&) { ++answered; };
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      auto request = std::make_shared<HttpRequest>("https://api.test/v3/1/2/track");
      request->SetPriority(static_cast<HttpRequestPriority>(i % 3));
      client->Send(std::move(request), count);
    }
    while (runner->Running() > 0) runner->Frame();
    client->ClearStarted();
  }
  if (answered != static_cast<int64_t>(state.iterations()) * 1000) state.SkipWithError("answers missing");
}
BENCHMARK(BM_Pump_1000QueuedRequests)->Unit(benchmark::kMillisecond);

// Target: nothing per frame for an idle pump (no routine at all), and no allocation per frame
// while a request is under way.
void BM_Pump_Frame(benchmark::State& state) {
  const bool busy = state.range(0) != 0;
  auto runner = std::make_shared<BenchRunner>();
  auto client = std::make_shared<FakeYieldHttpClient>(runner);
  client->FramesPerRequest = 1 << 30;
  if (busy) client->Send(std::make_shared<HttpRequest>("https://api.test/slow"), nullptr);
  const uint64_t before = Engyn::Testing::AllocationCount();
  for (auto _ : state) runner->Frame();
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(Engyn::Testing::AllocationCount() - before), benchmark::Counter::kAvgIterations);
  state.counters["routines"] = static_cast<double>(runner->Running());
  state.SetLabel(busy ? "one request under way" : "idle");
  client->Dispose();
}
BENCHMARK(BM_Pump_Frame)->Arg(0)->Arg(1);

// Target: 100 sequential small requests over loopback on one engine web-request client in at
// most 2 s (each frame waits for network activity, as a frame of the game would poll).
void BM_Loopback_100SequentialRequests(benchmark::State& state) {
  Engyn::Testing::LocalHttpServer server([](const Engyn::Testing::HttpExchange&) {
    Engyn::Testing::HttpReply reply;
    reply.body = R"({"ok":true})";
    return reply;
  });
  auto transport = std::make_shared<Engyn::CurlTransport>();
  Engyn::ScopedWebTransport scoped(transport);
  auto runner = std::make_shared<BenchRunner>();
  auto client = std::make_shared<EngynWebRequestHttpClient>(runner);
  const std::string url = server.Url("/api/v3/1/2/ping");
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      bool answered = false;
      auto request = std::make_shared<HttpRequest>(url, HttpRequest::MethodType::POST);
      request->SetTimeout(5);
      client->Send(request, [&answered](const std::shared_ptr<HttpResponse>&) { answered = true; });
      while (!answered) {
        runner->Frame();
        transport->PollFor(std::chrono::milliseconds(5));
      }
    }
  }
  client->Dispose();
}
BENCHMARK(BM_Loopback_100SequentialRequests)->Unit(benchmark::kMillisecond)->UseRealTime();

// Target: about nothing per frame for the engine transport with nothing in flight.
void BM_Loopback_IdleFrame(benchmark::State& state) {
  auto transport = std::make_shared<Engyn::CurlTransport>();
  Engyn::ScopedWebTransport scoped(transport);
  auto runner = std::make_shared<BenchRunner>();
  auto client = std::make_shared<EngynWebRequestHttpClient>(runner);
  const uint64_t before = Engyn::Testing::AllocationCount();
  for (auto _ : state) {
    runner->Frame();
    transport->Poll();
  }
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(Engyn::Testing::AllocationCount() - before), benchmark::Counter::kAvgIterations);
  client->Dispose();
}
BENCHMARK(BM_Loopback_IdleFrame);

// Target: 20 parallel 100 KB loopback transfers on one native client in at most 1 s; each is
// handed to the plug-in's worker when sent, the frames only collect.
void BM_Native_20Parallel100KB(benchmark::State& state) {
  const std::string body(100 * 1024, 'x');
  Engyn::Testing::LocalHttpServer server([&body](const Engyn::Testing::HttpExchange&) {
    Engyn::Testing::HttpReply reply;
    reply.body = body;
    return reply;
  });
  auto runner = std::make_shared<BenchRunner>();
  auto client = std::make_shared<CurlHttpClient>(runner);
  const std::string url = server.Url("/api/v3/1/2/level");
  for (auto _ : state) {
    int answered = 0;
    for (int i = 0; i < 20; ++i) {
      auto request = std::make_shared<HttpRequest>(url);
      request->SetTimeout(5);
      client->Send(request, [&answered](const std::shared_ptr<HttpResponse>&) { ++answered; });
    }
    while (answered < 20) runner->Frame();
  }
  client->Dispose();
}
BENCHMARK(BM_Native_20Parallel100KB)->Unit(benchmark::kMillisecond)->UseRealTime();

// Target: at most 0.05 ms of main thread per in-flight connection per frame (the pump polls the
// current one; the others wait on the plug-in's worker).
void BM_Native_FrameWithConnectionsInFlight(benchmark::State& state) {
  Engyn::Testing::LocalHttpServer server([](const Engyn::Testing::HttpExchange&) {
    Engyn::Testing::HttpReply reply;
    reply.neverAnswer = true;
    return reply;
  });
  auto runner = std::make_shared<BenchRunner>();
  auto client = std::make_shared<CurlHttpClient>(runner);
  const int64_t inFlight = state.range(0);
  for (int64_t i = 0; i < inFlight; ++i) {
    auto request = std::make_shared<HttpRequest>(server.Url("/api/v3/1/2/slow"));
    request->SetTimeout(600);
    client->Send(request, nullptr);
  }
  for (auto _ : state) runner->Frame();
  state.counters["per connection"] =
      benchmark::Counter(static_cast<double>(inFlight),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  client->Dispose();
}
BENCHMARK(BM_Native_FrameWithConnectionsInFlight)->Arg(20);

}  // namespace
