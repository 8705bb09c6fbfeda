#include <benchmark/benchmark.h>

#include <cstdint>

#include "framework/utils/WeightedList.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"

namespace {

using Lanternfold::Utils::WeightedList;

// Target: <= 1 us per pick over 200 entries (a board's words, the bot's choice), no allocation.
void BM_WeightedList_Get200(benchmark::State& state) {
  WeightedList<int32_t> list;
  for (int32_t i = 0; i < 200; ++i) list.Add(i, 1.0 + (i % 7));
  const uint64_t before = Engyn::Testing::AllocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(list.Get());
  state.counters["allocs/iter"] = benchmark::Counter(
      static_cast<double>(Engyn::Testing::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WeightedList_Get200);

}  // namespace
