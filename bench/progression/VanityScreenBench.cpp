// The cosmetics screen, headless, from its shipped template over the real manager: its
// appearance with 60 tiles (pushed, filled, laid out and shown; goal 5 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "game/progression/tests/VanityScreenTestSupport.hpp"

namespace {

// The screen's test world, run outside a test: 60 tiles, a third owned, a third for gold, a third
// by level.
struct World : VanityScreenTest::Fixture {
  World() {
    std::string tiles;
    for (int i = 0; i < 59; ++i) {
      const std::string id = "tile_" + std::to_string(i);
      const std::string order = R"("display_order": )" + std::to_string(59 - i);
      if (i % 3 == 2)
        tiles += (i ? ", " : "") + VanityTest::TileRow(id, "unlock_by_level", "40", order);
      else
        tiles += (i ? ", " : "") + VanityTest::TileRow(id, "unlock_by_purchase", R"({"gold": 300})", order);
      if (i % 3 == 0) wallet->Set(id, 1);
    }
    Start(VanityTest::Table(tiles));
  }
  void TestBody() override {}
};

void BM_VanityScreenAppear(benchmark::State& state) {
  World world;
  size_t cells = 0;
  for (auto _ : state) {
    auto screen = world.Open();
    if (!screen || !screen->List()) {
      state.SkipWithError("the screen did not open");
      return;
    }
    cells = screen->List()->Cells().size();
    state.PauseTiming();
    world.CloseAll();
    state.ResumeTiming();
  }
  state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_VanityScreenAppear)->Unit(benchmark::kMillisecond);

}  // namespace
