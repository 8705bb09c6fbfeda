// The desktop library's breadcrumb ring: leaving a line is a copy into a slot made at start, so
// it costs well under a microsecond and allocates nothing, whatever the ring already holds.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engyn/testing/CountingAllocator.hpp"
#include "platform/plugins/DesktopPlugins.hpp"
#include "platform/plugins/NativePlugins.hpp"

namespace {

using namespace Engyn::Plugins;

// A full ring (200 lines), then one line of `length` bytes at a time over it.
void BM_BreadcrumbLine(benchmark::State& state) {
  const NativePluginTable& table = DesktopPluginTable();
  const std::string line = "2024/03/05 14:07:09 \t" + std::string(static_cast<size_t>(state.range(0)), 'x');
  for (int i = 0; i < 200; ++i) table.LFEngynBreadcrumbManager_Log(line.c_str());
  const uint64_t before = Engyn::Testing::AllocationCount();
  for (auto _ : state) table.LFEngynBreadcrumbManager_Log(line.c_str());
  const uint64_t allocations = Engyn::Testing::AllocationCount() - before;
  state.counters["allocations"] = static_cast<double>(allocations);
  if (allocations != 0) state.SkipWithError("leaving a line allocated");
}
BENCHMARK(BM_BreadcrumbLine)->Arg(16)->Arg(120)->Arg(600);

// The crash-path dump of a full ring to a file (open, 200 writes, close).
void BM_BreadcrumbDump(benchmark::State& state) {
  const NativePluginTable& table = DesktopPluginTable();
  const std::string line = "2024/03/05 14:07:09 \tMemory Warning";
  for (int i = 0; i < 200; ++i) table.LFEngynBreadcrumbManager_Log(line.c_str());
  table.LFEngynBreadcrumbManager_SetDumpFilePath("/tmp/", "mossglyphs-bench-Breadcrumb.log");
  const uint64_t before = Engyn::Testing::AllocationCount();
  for (auto _ : state) table.LFEngynBreadcrumbManager_DumpToFile();
  state.counters["allocations"] = static_cast<double>(Engyn::Testing::AllocationCount() - before);
}
BENCHMARK(BM_BreadcrumbDump);

}  // namespace
