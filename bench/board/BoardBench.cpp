// The board's layout and its word lookups: generating a 12 × 12 level of 70 tiles from the
// shipped tile template, headless, and the words through one tile of that grid.
#include <benchmark/benchmark.h>

#include <string>

#include "game/board/WordsFinder.hpp"
#include "game/board/tests/TemplateFixtures.hpp"

namespace {

using namespace BoardFixtures;

// 70 letters of a 12 × 12 grid: six full rows of 12 (72) less two corners, so runs cross.
std::shared_ptr<LevelModel> Level12x12() {
  std::vector<Engyn::Vector2Int> empty;
  for (int32_t r = 0; r < 12; ++r)
    for (int32_t c = 0; c < 12; ++c)
      if (r % 2 == 1 && c % 3 != 0) empty.push_back({r, c});
  // Rows 0, 2 … 10 full (72 cells) and column 0, 3, 6, 9 of the odd rows (24): 96; trim to 70.
  for (int32_t r = 6; r < 12 && empty.size() < 144 - 70; ++r)
    for (int32_t c = 0; c < 12 && empty.size() < 144 - 70; ++c)
      if (std::find(empty.begin(), empty.end(), Engyn::Vector2Int(r, c)) == empty.end())
        empty.push_back({r, c});
  return FullLevel(12, 12, empty);
}

void BM_GenerateBoard12x12(benchmark::State& state) {
  ShippedBoard f(1000.f, 1100.f);
  auto level = Level12x12();
  for (auto _ : state) {
    f.Generate(level);
    benchmark::DoNotOptimize(f.board->Model().TileList().size());
    state.PauseTiming();
    f.board->Reset();
    f.host.Step();
    state.ResumeTiming();
  }
  f.Generate(level);
  state.counters["tiles"] = static_cast<double>(f.board->Model().TileList().size());
}
BENCHMARK(BM_GenerateBoard12x12)->Unit(benchmark::kMillisecond);

void BM_GetWordsForTile(benchmark::State& state) {
  ShippedBoard f(1000.f, 1100.f);
  f.Generate(Level12x12());
  const TileState& tile = *f.board->Model().Board()[2][3];
  for (auto _ : state) benchmark::DoNotOptimize(f.board->Model().WordsFinder().GetWordsForTile(tile));
  state.counters["words"] = static_cast<double>(f.board->Model().WordsFinder().GetWordsForTile(tile).size());
}
BENCHMARK(BM_GetWordsForTile);

}  // namespace
