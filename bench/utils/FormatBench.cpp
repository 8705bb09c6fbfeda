/*
 * Times Format on a short text with a number and on numeric patterns, with plain concatenation of
 * the same short text as the baseline. The first case also reports its allocations per call.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "framework/base/Format.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"

namespace {

using Lanternfold::Utils::Format;

// Target: <= 300 ns.
void BM_Format_TextAndInt(benchmark::State& state) {
  const std::string item = "Gold";
  int amount = 1250;
  uint64_t before = Engyn::Testing::AllocationCount();
  for (auto _ : state) {
    std::string s = Format("{0} x{1}", item, amount);
    benchmark::DoNotOptimize(s);
    // A changing number keeps the compiler from reusing one result for each pass.
    ++amount;
  }
  state.counters["allocs/iter"] = benchmark::Counter(
      static_cast<double>(Engyn::Testing::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Format_TextAndInt);

// Baseline: the same text by concatenation.
void BM_Concat_TextAndInt(benchmark::State& state) {
  const std::string item = "Gold";
  int amount = 1250;
  for (auto _ : state) {
    std::string s = item + " x" + std::to_string(amount);
    benchmark::DoNotOptimize(s);
    ++amount;
  }
}
BENCHMARK(BM_Concat_TextAndInt);

void BM_Format_Numeric(benchmark::State& state) {
  double value = 1234.5678;
  for (auto _ : state) {
    // By .NET's format rules the first pass gives "1234.57K 1,234,568 07/42"; the middle number
    // already exceeds its width of six, so it gets no padding.
    std::string s = Format("{0:0.00}K {1,6:N0} {2:00}/{3:00}", value, value * 1000, 7, 42);
    benchmark::DoNotOptimize(s);
    value += 0.25;
  }
}
BENCHMARK(BM_Format_Numeric);

}  // namespace
