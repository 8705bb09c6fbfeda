// Figures that hold still on a shared machine: every case repeated, the repetitions interleaved at
// random, and each target read from the same run as the median over repetitions (a time) or as
// the median over k of the ratio between repetition k of two cases (a ratio; repetition k of both
// ran close together in time, so most of the load both saw cancels out).
//
// A bench program defines main as
//   int main(int argc, char** argv) { return Bench::RunPaired(argc, argv, PrintTargets); }
// and prints its targets from the recorded repetitions with Bench::Median / Bench::MedianRatio.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace Bench {

struct Repetition {
  // The CPU time of one iteration (the process's for cases that measure it): a loaded machine
  // stretches wall time by whatever else runs.
  double seconds = 0;
  double wallSeconds = 0;  // for the programs that compare wall time against other libraries
  std::map<std::string, double> counters;
};

// Repetitions by run name ("BM_Case/8"), in repetition order.
inline std::map<std::string, std::vector<Repetition>>& Recorded() {
  static std::map<std::string, std::vector<Repetition>> recorded;
  return recorded;
}

// Keeps every repetition and shows only the medians (and what a case reports as an error).
class PairedReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> shown;
    for (const Run& r : runs) {
      if (r.run_type == Run::RT_Iteration) {
        if (r.error_occurred) {
          shown.push_back(r);
          continue;
        }
        const std::string& args = r.run_name.args;
        std::vector<Repetition>& reps =
            Recorded()[r.run_name.function_name + (args.empty() ? "" : "/" + args)];
        const auto k = static_cast<size_t>(r.repetition_index);
        if (reps.size() <= k) reps.resize(k + 1);
        const double perIteration = r.iterations ? 1.0 / static_cast<double>(r.iterations) : 0.0;
        reps[k].seconds = r.cpu_accumulated_time * perIteration;
        reps[k].wallSeconds = r.real_accumulated_time * perIteration;
        for (const auto& [name, counter] : r.counters) reps[k].counters[name] = counter.value;
      } else if (r.aggregate_name == "median") {
        shown.push_back(r);
      }
    }
    if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
  }
};

inline double MedianOf(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The median time of a case's repetitions, in seconds (0 when it did not run).
inline double Median(const std::string& run) {
  std::vector<double> v;
  for (const Repetition& r : Recorded()[run]) v.push_back(r.seconds);
  return MedianOf(v);
}
// The median of a counter (an average per iteration, as the case set it) over the repetitions.
inline double MedianCounter(const std::string& run, const std::string& counter) {
  std::vector<double> v;
  for (const Repetition& r : Recorded()[run])
    if (auto it = r.counters.find(counter); it != r.counters.end()) v.push_back(it->second);
  return MedianOf(v);
}
// The median over k of (time of `a` at k × aScale) / (time of `b` at k × bScale); CPU time unless
// `wall`.
inline double MedianRatio(const std::string& a, const std::string& b, double aScale = 1, double bScale = 1,
                          bool wall = false) {
  const std::vector<Repetition>& x = Recorded()[a];
  const std::vector<Repetition>& y = Recorded()[b];
  auto time = [wall](const Repetition& r) { return wall ? r.wallSeconds : r.seconds; };
  std::vector<double> ratios;
  for (size_t k = 0; k < std::min(x.size(), y.size()); ++k)
    if (time(x[k]) > 0 && time(y[k]) > 0) ratios.push_back(time(x[k]) * aScale / (time(y[k]) * bScale));
  return MedianOf(ratios);
}

// One line: what, the figure, its target and whether it was met.
inline void PrintTarget(const char* what, double value, const char* unit, bool atMost, double target) {
  if (value == 0 && target != 0) {
    std::printf("  %-58s (not run)\n", what);
    return;
  }
  const bool met = atMost ? value <= target : value >= target;
  std::printf("  %-58s %9.3f %-3s target %s %g  %s\n", what, value, unit, atMost ? "<=" : ">=", target,
              met ? "met" : "MISSED");
}

// A figure with no target of its own.
inline void PrintFigure(const char* what, double value, const char* unit) {
  if (value == 0) return;  // not run
  std::printf("  %-58s %9.3f %s\n", what, value, unit);
}

// Runs the cases with the shared machine's defaults (15 interleaved repetitions unless the
// command line says otherwise, `minTime` each), then `printTargets`.
inline int RunPaired(int argc, char** argv, void (*printTargets)(), const char* minTime = "0.1") {
  std::vector<char*> args(argv, argv + argc);
  std::vector<std::string> defaults;
  auto given = [&](const char* flag) {
    for (int i = 1; i < argc; ++i)
      if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) return true;
    return false;
  };
  if (!given("--benchmark_repetitions")) defaults.emplace_back("--benchmark_repetitions=15");
  if (!given("--benchmark_min_time")) defaults.emplace_back(std::string("--benchmark_min_time=") + minTime);
  if (!given("--benchmark_enable_random_interleaving"))
    defaults.emplace_back("--benchmark_enable_random_interleaving=true");
  for (std::string& d : defaults) args.push_back(d.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  PairedReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nTargets (medians over the repetitions; ratios are medians of paired repetitions):\n");
  printTargets();
  benchmark::Shutdown();
  return 0;
}

}  // namespace Bench
