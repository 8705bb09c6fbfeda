// The crossword generator's 1000 layouts for campaign-sized and late-campaign word sets, the load of
// the shipped English dictionary, and the layout generator refilling a six-word board.
#include <benchmark/benchmark.h>

#include "game/features/ListExtensions.hpp"
#include "game/level-editor/BoardLayoutGenerator.hpp"
#include "game/level-editor/CrossWordGenerator.hpp"
#include "game/level-editor/WordFreqDictionary.hpp"
#include "platform/engyn/core/Random.hpp"

namespace {

void Generate(benchmark::State& state, const std::vector<std::string>& words, int32_t side = 8) {
  auto previous =
      ListExtensions::SetSeedSource([] { return static_cast<int32_t>(Engyn::Random::NextUInt()); });
  Engyn::Random::InitState(11);
  size_t placed = 0;
  for (auto _ : state) {
    auto board = CrossWordGenerator::Generate(words, side, side, {});
    placed += board.size();
    benchmark::DoNotOptimize(board);
  }
  state.counters["words_placed"] =
      benchmark::Counter(static_cast<double>(placed), benchmark::Counter::kAvgIterations);
  ListExtensions::SetSeedSource(std::move(previous));
}

void BM_Generate6WordsFrom6Letters(benchmark::State& state) {
  Generate(state, {"garden", "danger", "range", "anger", "grade", "dear"});
}
BENCHMARK(BM_Generate6WordsFrom6Letters)->Unit(benchmark::kMillisecond);

void BM_Generate8WordsFrom7Letters(benchmark::State& state) {
  Generate(state, {"painter", "repaint", "pertain", "paint", "inept", "train", "pint", "rate"});
}
BENCHMARK(BM_Generate8WordsFrom7Letters)->Unit(benchmark::kMillisecond);

// A late campaign board: an 8-letter wheel, eleven words, four of five letters or more, 10 x 10.
void BM_Generate11WordsFrom8Letters(benchmark::State& state) {
  Generate(state,
           {"strained", "trained", "stained", "detains", "strand", "diner", "rated", "stand", "tried", "said",
            "tan"},
           10);
}
BENCHMARK(BM_Generate11WordsFrom8Letters)->Unit(benchmark::kMillisecond);

void BM_LoadEnglishDictionary(benchmark::State& state) {
  for (auto _ : state) {
    WordFreqDictionary dictionary;
    dictionary.SetWorkingDirectory(std::string(MG_SOURCE_DIR) + "/content-src");
    benchmark::DoNotOptimize(dictionary.OnLanguageChanged(0));
  }
}
BENCHMARK(BM_LoadEnglishDictionary)->Unit(benchmark::kMillisecond);

// Other words for the places of a six-word board from a six-letter wheel, with the shipped English
// lists: seeded, a new draw of master words each run.
void BM_GetNewLayout6Words(benchmark::State& state) {
  WordFreqDictionary dictionary;
  dictionary.SetWorkingDirectory(std::string(MG_SOURCE_DIR) + "/content-src");
  dictionary.OnLanguageChanged(0);
  auto previous =
      ListExtensions::SetSeedSource([] { return static_cast<int32_t>(Engyn::Random::NextUInt() >> 1); });
  Engyn::Random::InitState(11);
  const auto board =
      CrossWordGenerator::Generate({"garden", "danger", "range", "anger", "grade", "dear"}, 8, 8, {});
  ListExtensions::SetSeedSource(std::move(previous));
  size_t found = 0;
  for (auto _ : state) {
    auto layout = BoardLayoutGenerator::GetNewLayout("garden", board, dictionary);
    found += layout.has_value();
    benchmark::DoNotOptimize(layout);
  }
  state.counters["board_words"] = static_cast<double>(board.size());
  state.counters["found"] =
      benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GetNewLayout6Words)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
