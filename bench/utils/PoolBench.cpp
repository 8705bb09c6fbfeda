/*
 * Times taking an object from a pool and giving it back, for a type with recycling hooks and for a
 * plain vector, against making a new shared object each time. Both pool cases run the same
 * template, which also reports allocations per pair.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "framework/pooling/ObjectPool.hpp"
#include "framework/pooling/ObjectPoolExtensions.hpp"
#include "framework/pooling/ObjectPoolUtils.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"

namespace {

using namespace Lanternfold::Pooling;

struct Particle : IRecyclable {
  float x = 0, y = 0;
  int spawns = 0;
  void OnSpawn(IObjectPool*) override { ++spawns; }
  // Clears the position but keeps the spawn count, which therefore adds up over reuses.
  void OnRecycle(IObjectPool*) override { x = y = 0; }
};

// Target: <= 60 ns per spawn-and-recycle pair, and no allocation.
template <class T>
void SpawnRecycle(benchmark::State& state) {
  ObjectPool pool;
  // Puts one object in the pool before counting starts, so the first spawn need not create one.
  ObjectPoolUtils::Recycle(&pool, std::make_shared<T>());
  uint64_t before = Engyn::Testing::AllocationCount();
  for (auto _ : state) {
    auto obj = ObjectPoolExtensions::Spawn<T>(pool);
    benchmark::DoNotOptimize(obj.get());
    // Moves the reference back to the pool, so the same object can serve the next pass.
    obj = ObjectPoolUtils::Recycle(&pool, std::move(obj));
  }
  state.counters["allocs/iter"] = benchmark::Counter(
      static_cast<double>(Engyn::Testing::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
void BM_Pool_SpawnRecycle_Recyclable(benchmark::State& state) {
  SpawnRecycle<Particle>(state);
}
BENCHMARK(BM_Pool_SpawnRecycle_Recyclable);
void BM_Pool_SpawnRecycle_List(benchmark::State& state) {
  SpawnRecycle<std::vector<int>>(state);
}
BENCHMARK(BM_Pool_SpawnRecycle_List);

// Baseline: a new object each time.
void BM_MakeShared_Particle(benchmark::State& state) {
  for (auto _ : state) {
    auto obj = std::make_shared<Particle>();
    benchmark::DoNotOptimize(obj.get());
  }
}
BENCHMARK(BM_MakeShared_Particle);

}  // namespace
