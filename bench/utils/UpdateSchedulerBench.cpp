/*
 * Measures what the update scheduler and the engine's coroutine runner cost per element. The
 * scheduler cases register many counters, let one pass apply the additions and then time further
 * passes; direct virtual calls over a vector give the baseline. The coroutine case steps a
 * headless host frame by frame, and an empty frame on the same host shows the fixed part of its
 * time.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/utils/EngynUpdateRunner.hpp"
#include "framework/utils/UpdateScheduler.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"

namespace {

using namespace Lanternfold::Utils;

struct Tick final : IUpdateable {
  uint64_t runs = 0;
  void Update() override { ++runs; }
};

// Time per registration of one pass over `count` registrations, and allocations per pass.
void RunPasses(benchmark::State& state, UpdateScheduler& scheduler, int64_t count) {
  scheduler.Update(0.016f, 0.016f);  // applies the pending additions
  uint64_t before = Engyn::Testing::AllocationCount();
  for (auto _ : state) scheduler.Update(0.016f, 0.016f);
  state.counters["allocs/pass"] = benchmark::Counter(
      static_cast<double>(Engyn::Testing::AllocationCount() - before), benchmark::Counter::kAvgIterations);
  // Rate and invert together give elapsed time divided by the count: 100 passes over 10,000
  // registrations in 0.02 s make 1,000,000 updates, or 20 ns each.
  state.counters["per_registration"] =
      benchmark::Counter(static_cast<double>(state.iterations() * count),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Target: <= 30 ns per registration, no allocation.
void BM_Scheduler_Pass_Continuous(benchmark::State& state) {
  UpdateScheduler scheduler;
  std::vector<std::shared_ptr<Tick>> ticks;
  // The vector keeps its own reference to each element, so all of them live through the run
  // whatever the scheduler holds.
  for (int64_t i = 0; i < state.range(0); ++i) {
    ticks.push_back(std::make_shared<Tick>());
    scheduler.Add(ticks.back());
  }
  RunPasses(state, scheduler, state.range(0));
}
BENCHMARK(BM_Scheduler_Pass_Continuous)->Arg(10'000);

// Target: <= 20 ns per registration that does not fire.
void BM_Scheduler_Pass_FixedNotFiring(benchmark::State& state) {
  UpdateScheduler scheduler;
  std::vector<std::shared_ptr<Tick>> ticks;
  for (int64_t i = 0; i < state.range(0); ++i) {
    ticks.push_back(std::make_shared<Tick>());
    // With 0.016 added per pass, an interval of 1e9 takes about 62.5 billion passes to elapse, so
    // only the check for being due is timed.
    scheduler.Add(ticks.back(), UpdateableTimeMode::GameTimeUnscaled, 1e9f);
  }
  RunPasses(state, scheduler, state.range(0));
}
BENCHMARK(BM_Scheduler_Pass_FixedNotFiring)->Arg(10'000);

// Baseline: the same elements called straight from a vector.
void BM_Baseline_DirectVirtualCalls(benchmark::State& state) {
  // Held through the interface, so each call goes through the virtual table as it would from a
  // scheduler; with the final type the compiler could inline it.
  std::vector<std::shared_ptr<IUpdateable>> ticks;
  for (int64_t i = 0; i < state.range(0); ++i) ticks.push_back(std::make_shared<Tick>());
  for (auto _ : state) {
    for (auto& t : ticks) t->Update();
    benchmark::ClobberMemory();
  }
  state.counters["per_registration"] =
      benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Baseline_DirectVirtualCalls)->Arg(10'000);

// Counts its own steps through the pointer, which must stay valid for as long as the routine is
// stepped.
Engyn::Routine Forever(uint64_t* steps) {
  for (;;) {
    ++*steps;
    // Hands control back to the engine; without it the endless loop would never let the frame
    // finish.
    co_yield nullptr;
  }
}

// Target: <= 100 ns per routine step on the engine runner. The frame's fixed cost is spread
// over the routines; BM_Engine_EmptyFrame gives it alone.
void BM_EngineRunner_RoutineStep(benchmark::State& state) {
  Engyn::HeadlessHost host(Engyn::HeadlessOptions{.collectLog = false});
  auto runner = Engyn::SceneObject::Create("Services")->AddComponent<EngynUpdateRunner>();
  uint64_t steps = 0;
  for (int64_t i = 0; i < state.range(0); ++i) runner->StartCoroutine(Forever(&steps));
  // One frame runs before the count is read, so the first step of the routines is not measured.
  host.Step();
  uint64_t before = steps;
  for (auto _ : state) host.Step();
  // Divides by the steps that really ran, not by an assumed one per routine and frame. With 1,000
  // routines, a frame of 0.05 ms shows as 50 ns per step.
  state.counters["per_step"] = benchmark::Counter(static_cast<double>(steps - before),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineRunner_RoutineStep)->Arg(1'000)->Arg(10'000);

// Uses the same host and runner without routines, so its time can be subtracted from a frame of
// the routine case.
void BM_Engine_EmptyFrame(benchmark::State& state) {
  Engyn::HeadlessHost host(Engyn::HeadlessOptions{.collectLog = false});
  Engyn::SceneObject::Create("Services")->AddComponent<EngynUpdateRunner>();
  for (auto _ : state) host.Step();
}
BENCHMARK(BM_Engine_EmptyFrame);

}  // namespace
