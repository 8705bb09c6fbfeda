/*
 * Measures two costs of the tween system on a headless host: stepping many running tweens, and
 * making and killing a single one. Both benchmarks tween plain floats through getter and setter
 * lambdas. Setup and warm-up frames stay outside the timed loops.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"

namespace {

using namespace Engyn;

// Running float tweens stepped by whole frames (the frame's own work included).
void BM_StepRunningFloatTweens(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  HeadlessHost host;
  tween::SetCapacity(n);
  std::vector<float> values(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    // The lambdas keep this raw pointer, so the vector must not be resized while the tweens run.
    float* v = &values[static_cast<size_t>(i)];
    // The last argument cycles from 1 to 7, so the tweens do not all turn round in the same frame.
    tween::To([v] { return *v; }, [v](const float& x) { *v = x; }, 1.f, 1.f + static_cast<float>(i % 7))
        ->SetLoops(-1, tween::LoopType::Yoyo);
  }
  host.StepFrames(2);
  // Read after the warm-up frames, so their allocations are not charged to the timed ones.
  const long long before = static_cast<long long>(Testing::AllocationCount());
  long long frames = 0;
  for (auto _ : state) {
    host.Step();
    ++frames;
  }
  benchmark::DoNotOptimize(values.data());
  state.counters["allocs/frame"] =
      static_cast<double>(static_cast<long long>(Testing::AllocationCount()) - before) /
      static_cast<double>(frames);
  // Rate plus invert gives elapsed time divided by tween steps: 10,000 tweens in a 1 ms frame come
  // out as 100 ns.
  state.counters["ns/tween"] = benchmark::Counter(static_cast<double>(n) * static_cast<double>(frames),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                  benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(BM_StepRunningFloatTweens)->Arg(10000);

// Making a tween from the pool and killing it again.
void BM_StartAndKillPooledTween(benchmark::State& state) {
  HeadlessHost host;
  float v = 0.f;
  for (auto _ : state) {
    auto t = tween::To([&v] { return v; }, [&v](const float& x) { v = x; }, 1.f, 1.f);
    t->Kill();
    t.reset();
    tween::KillAll();  // the killed one goes back to the pool
  }
}
BENCHMARK(BM_StartAndKillPooledTween);

}  // namespace
