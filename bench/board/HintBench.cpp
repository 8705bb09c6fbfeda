// The board's hint side: the selectable tiles of a 12 × 12 grid with about 30 unfound words (on
// the shipped tile template, headless), and the hint arrow's per-frame tick while it waits.
#include <benchmark/benchmark.h>

#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/board/tests/TemplateFixtures.hpp"
#include "game/board/ui/HintManager.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/ConfigParser.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"

namespace {

using namespace BoardFixtures;

// Even rows split in three runs (18 words), odd rows with single cells at columns 0, 2, 5 and 7
// and a run of three at 9 to 11 (6 words): columns 0, 2, 5, 7, 9, 10 and 11 run top to bottom (7).
std::shared_ptr<LevelModel> ThirtyWords() {
  std::string rows = "[";
  for (int32_t r = 0; r < 12; ++r) {
    rows += r ? ",[" : "[";
    for (int32_t c = 0; c < 12; ++c) {
      const bool kept = r % 2 == 0 ? (c != 4 && c != 8) : (c == 0 || c == 2 || c == 5 || c == 7 || c >= 9);
      // Letters vary along rows and columns, so no two words read the same.
      const char letter = static_cast<char>('a' + (r * 5 + c * 11 + r * c) % 26);
      rows += std::string(c ? "," : "") + "\"" + (kept ? std::string(1, letter) : std::string()) + "\"";
    }
    rows += "]";
  }
  return LevelFromBoard(rows + "]");
}

void BM_BuildTilesSelectableByPowerUps(benchmark::State& state) {
  ShippedBoard f(1000.f, 1100.f);
  auto level = ThirtyWords();
  f.Generate(level);
  for (auto _ : state) benchmark::DoNotOptimize(f.board->Hints.BuildTilesSelectableByPowerUps());
  state.counters["words"] = static_cast<double>(level->Words().size());
  state.counters["tiles"] = static_cast<double>(f.board->Model().TileList().size());
}
BENCHMARK(BM_BuildTilesSelectableByPowerUps)->Unit(benchmark::kMicrosecond);

// Waiting for the first arrow, no lock held: the timer counts down.
void BM_HintManagerIdleUpdate(benchmark::State& state) {
  Engyn::HeadlessHost host;
  auto config = std::make_shared<ConfigModel>();
  ConfigParser(config, nullptr, nullptr, nullptr, nullptr)
      .Parse(Lanternfold::Attributes::JsonAttrParser().ParseString(R"({"globals": {"globals": [
        {"key": "hints_active", "value": true}, {"key": "hint_activation_timer", "value": 1000000000},
        {"key": "fail_count_before_hint", "value": 3}]}})"));
  HintManager manager({}, {}, {}, {}, nullptr, {}, config, nullptr, nullptr);
  host.Step();
  const uint64_t before = Engyn::Testing::AllocationCount();
  for (auto _ : state) manager.Update();
  state.counters["allocations"] = static_cast<double>(Engyn::Testing::AllocationCount() - before) /
                                  static_cast<double>(state.iterations());
  if (manager.CurrentState() != HintManager::State::ACTIVATING) state.SkipWithError("not waiting");
}
BENCHMARK(BM_HintManagerIdleUpdate);

}  // namespace
