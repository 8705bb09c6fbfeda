#include <benchmark/benchmark.h>

#include <string>

#include "framework/utils/StringUtils.hpp"

namespace {

using Lanternfold::Utils::StringUtils;

std::string StarPattern(int stars) {
  std::string p;
  for (int i = 0; i < stars - 1; ++i) p += "*a";
  return p + "*b";  // the text has no 'b': every way of placing the stars is tried and fails
}

// Target: a 30-star pattern against 2,000 characters <= 5 ms.
void BM_GlobMatch_30Stars_2000Chars(benchmark::State& state) {
  const std::string pattern = StarPattern(30);
  const std::string value(2000, 'a');
  for (auto _ : state) benchmark::DoNotOptimize(StringUtils::GlobMatch(pattern, value));
}
BENCHMARK(BM_GlobMatch_30Stars_2000Chars)->Unit(benchmark::kMicrosecond);

void BM_GlobMatch_EventName(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(StringUtils::GlobMatch("game.*", "game.loaded"));
}
BENCHMARK(BM_GlobMatch_EventName);

// Baseline: plain backtracking, on an input small enough to finish (it grows exponentially).
bool Backtrack(const char* p, const char* v) {
  if (*p == '\0') return *v == '\0';
  if (*p == '*') {
    for (const char* s = v;; ++s) {
      if (Backtrack(p + 1, s)) return true;
      if (*s == '\0') return false;
    }
  }
  return *v != '\0' && (*p == '?' || *p == *v) && Backtrack(p + 1, v + 1);
}
void BM_Backtracking_7Stars_36Chars(benchmark::State& state) {
  const std::string pattern = StarPattern(7);
  const std::string value(36, 'a');
  for (auto _ : state) benchmark::DoNotOptimize(Backtrack(pattern.c_str(), value.c_str()));
}
BENCHMARK(BM_Backtracking_7Stars_36Chars)->Unit(benchmark::kMicrosecond);
void BM_GlobMatch_7Stars_36Chars(benchmark::State& state) {
  const std::string pattern = StarPattern(7);
  const std::string value(36, 'a');
  for (auto _ : state) benchmark::DoNotOptimize(StringUtils::GlobMatch(pattern, value));
}
BENCHMARK(BM_GlobMatch_7Stars_36Chars)->Unit(benchmark::kMicrosecond);

}  // namespace
