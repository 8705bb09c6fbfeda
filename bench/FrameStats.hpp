// What a player feels of a run of frames is its worst frame, not its mean: a scripted run records
// every frame's CPU time (the measuring thread's) and the allocations made in it, and the program
// prints the median, the 99th percentile, the longest frame and the allocations of that frame,
// each beside its target, over every frame of every repetition.
//
// A frame benchmark runs its script once per repetition:
//   Bench::FrameRun run("map scroll");
//   run.Frame([&] { host.Step(); });        // timed and counted
// and the program's main prints the runs with Bench::PrintFrameTargets.
// Linking engyn_testing gives the allocation counter.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "platform/engyn/testing/CountingAllocator.hpp"

namespace Bench {

inline double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The process's resident memory, in bytes: all of it, or its anonymous part only (heap, stacks:
// the memory a run can keep; the rest is mostly the program's code, faulted in as paths first run).
inline double ResidentBytes(bool anonymousOnly = false) {
  double bytes = 0;
  if (FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    const char* key = anonymousOnly ? "RssAnon:" : "VmRSS:";
    while (std::fgets(line, sizeof line, f)) {
      if (std::strncmp(line, key, std::strlen(key)) != 0) continue;
      bytes = std::atof(line + std::strlen(key)) * 1024.0;  // "  1234 kB"
      break;
    }
    std::fclose(f);
  }
  return bytes;
}

struct FrameSample {
  double seconds = 0;
  uint64_t allocations = 0;
  bool steady = false;  // counted against the no-allocation target
};

// Every frame of every repetition of a script, by its name.
struct FrameLog {
  std::vector<FrameSample> frames;
  std::vector<double> runMaxima;  // each repetition's longest frame
  std::vector<double> measures;   // a script's own figure per repetition (RSS growth, ...)
  int runs = 0;
};
inline std::map<std::string, FrameLog>& FrameLogs() {
  static std::map<std::string, FrameLog> logs;
  return logs;
}

class FrameRun {
 public:
  explicit FrameRun(std::string name) : _log(FrameLogs()[std::move(name)]) { ++_log.runs; }
  ~FrameRun() { _log.runMaxima.push_back(_longest); }
  FrameRun(const FrameRun&) = delete;
  FrameRun& operator=(const FrameRun&) = delete;

  // Frames after this call count against the no-allocation target (a warm pass done).
  void SteadyFromHere(bool steady = true) { _steady = steady; }

  template <class F>
  void Frame(F&& step) {
    const uint64_t allocations = Engyn::Testing::AllocationCount();
    const double start = ThreadCpuSeconds();
    step();
    const double seconds = ThreadCpuSeconds() - start;
    _log.frames.push_back({seconds, Engyn::Testing::AllocationCount() - allocations, _steady});
    _longest = std::max(_longest, seconds);
  }
  void Measure(double value) { _log.measures.push_back(value); }

 private:
  FrameLog& _log;
  double _longest = 0;
  bool _steady = false;
};

struct FrameSummary {
  size_t frames = 0;
  double median = 0, p99 = 0, max = 0;
  uint64_t worstFrameAllocations = 0;  // of the longest frame
  uint64_t steadyAllocations = 0;      // in every steady frame together
  size_t steadyFramesAllocating = 0;
  double runMaxLow = 0, runMaxHigh = 0;  // the spread of the repetitions' longest frames
};

inline FrameSummary Summarize(const FrameLog& log) {
  FrameSummary s;
  s.frames = log.frames.size();
  if (log.frames.empty()) return s;
  std::vector<double> times;
  times.reserve(log.frames.size());
  const FrameSample* worst = &log.frames.front();
  for (const FrameSample& f : log.frames) {
    times.push_back(f.seconds);
    if (f.seconds > worst->seconds) worst = &f;
    if (f.steady) {
      s.steadyAllocations += f.allocations;
      s.steadyFramesAllocating += f.allocations ? 1 : 0;
    }
  }
  std::sort(times.begin(), times.end());
  const auto at = [&times](double q) {
    return times[std::min(times.size() - 1,
                          static_cast<size_t>(q * static_cast<double>(times.size() - 1) + 0.5))];
  };
  s.median = at(0.5);
  s.p99 = at(0.99);
  s.max = times.back();
  s.worstFrameAllocations = worst->allocations;
  if (!log.runMaxima.empty()) {
    s.runMaxLow = *std::min_element(log.runMaxima.begin(), log.runMaxima.end());
    s.runMaxHigh = *std::max_element(log.runMaxima.begin(), log.runMaxima.end());
  }
  return s;
}

struct FrameTargets {
  double medianMs = 0.5;
  double p99Ms = 2.0;
  double maxMs = 2.0;
  bool steadyAllocationFree = false;  // no allocation in a steady frame
};

inline void PrintLine(const char* what, double value, const char* unit, double target) {
  std::printf("    %-44s %10.3f %-6s target <= %-6g %s\n", what, value, unit, target,
              value <= target ? "met" : "MISSED");
}

// Every recorded script: its frames' figures beside the targets.
inline void PrintFrameTargets(const std::map<std::string, FrameTargets>& targets) {
  for (const auto& [name, log] : FrameLogs()) {
    const FrameSummary s = Summarize(log);
    if (!s.frames) continue;
    const auto found = targets.find(name);
    const FrameTargets t = found == targets.end() ? FrameTargets{} : found->second;
    std::printf("  %s: %zu frames over %d runs (CPU time of the frame's thread)\n", name.c_str(), s.frames,
                log.runs);
    PrintLine("median frame", s.median * 1e3, "ms", t.medianMs);
    PrintLine("99th percentile frame", s.p99 * 1e3, "ms", t.p99Ms);
    PrintLine("longest frame, every frame of every run", s.max * 1e3, "ms", t.maxMs);
    std::printf("    %-44s %6.3f-%.3f ms\n", "each run's longest frame", s.runMaxLow * 1e3,
                s.runMaxHigh * 1e3);
    std::printf("    %-44s %10llu\n", "allocations in the longest frame",
                static_cast<unsigned long long>(s.worstFrameAllocations));
    if (t.steadyAllocationFree) {
      std::printf("    %-44s %10llu        target 0        %s (%zu frames allocating)\n",
                  "allocations in steady frames (after pass 1)",
                  static_cast<unsigned long long>(s.steadyAllocations),
                  s.steadyAllocations == 0 ? "met" : "MISSED", s.steadyFramesAllocating);
    }
  }
}

// Runs the program's cases as given on the command line, then prints its targets.
inline int RunWithTargets(int argc, char** argv, void (*printTargets)()) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  std::printf("\nTargets:\n");
  printTargets();
  benchmark::Shutdown();
  return 0;
}

}  // namespace Bench
