/*
 * Times adding a vector to a ring buffer created with 64 places and reports the heap allocations
 * per add.
 */
#include <benchmark/benchmark.h>

#include <cstdint>

#include "framework/utils/Vector3CircularBuffer.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"

namespace {

using namespace Lanternfold::Utils;

// Target: <= 5 ns per Add, with no allocation.
void BM_Vector3CircularBuffer_Add(benchmark::State& state) {
  Vector3CircularBuffer ring(64);
  Engyn::Vector3 v(1, 2, 3);
  uint64_t before = Engyn::Testing::AllocationCount();
  for (auto _ : state) {
    ring.Add(v);
    v.x += 1;
    // Forces pending writes out to memory, so the stores made by Add are not optimised away
    // between passes.
    benchmark::ClobberMemory();
  }
  state.counters["allocs/iter"] = benchmark::Counter(
      static_cast<double>(Engyn::Testing::AllocationCount() - before), benchmark::Counter::kAvgIterations);
  benchmark::DoNotOptimize(ring.Count());
}
BENCHMARK(BM_Vector3CircularBuffer_Add);

}  // namespace
