// Reading a 1,000-entry tournament ranking answer: the JSON text to the tree, then the ranking
// (goal 2 ms for both), with the tree alone as the baseline.
#include <benchmark/benchmark.h>

#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/events/EventsRankingData.hpp"

namespace {

using namespace Lanternfold;

// Builds one ranking answer as text and times two readings of it: the parse alone, and the parse
// followed by the deserializing of the ranking. Both cases make the text once, before timing, and
// report bytes per second over its length, so the difference between them is the cost of the
// ranking step.
constexpr int kEntries = 1000;

std::string Answer() {
  std::string ranking;
  // Entries are keyed by player id and separated by a comma before all but the first. Points fall
  // by 7 each time, from 50000 to 43007 at i = 999, so the entries are written already in
  // descending order.
  for (int i = 0; i < kEntries; ++i)
    ranking += std::string(i ? "," : "") + "\"" + std::to_string(100000 + i) + R"(":{"name":"Player )" +
               std::to_string(i) + R"(","points":)" + std::to_string(50000 - i * 7) +
               R"(,"pic_url":"https://pictures.example/u/)" + std::to_string(i) +
               R"(.png","avatar":"avatar_)" + std::to_string(i % 12) + "\"}";
  return R"({"ranking":{)" + ranking +
         R"(},"user":{"position":417},"tournaments":{"id":"weekly-1",)"
         R"("start":1767225600,"end":1767830400,"status":"open","preview_time":3600}})";
}

void BM_ParseTheAnswerTree(benchmark::State& state) {
  const std::string text = Answer();
  Attributes::JsonAttrParser parser;
  for (auto _ : state) benchmark::DoNotOptimize(parser.ParseString(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseTheAnswerTree)->Unit(benchmark::kMicrosecond);

void BM_ReadAThousandEntryRanking(benchmark::State& state) {
  const std::string text = Answer();
  Attributes::JsonAttrParser parser;
  for (auto _ : state) {
    // The tree and the ranking are both locals of the loop body, so releasing them is part of each
    // iteration's time.
    auto answer = parser.ParseString(text)->AsDic();
    auto ranking = EventsRankingData::Deserialize(answer, nullptr);
    benchmark::DoNotOptimize(ranking);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadAThousandEntryRanking)->Unit(benchmark::kMicrosecond);

}  // namespace
