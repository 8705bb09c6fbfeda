// The achievements screen, headless, from its shipped template over the real model: its
// appearance with 30 achievements (pushed, filled, laid out and shown; goal 5 ms) and each later
// frame while it is open, scrolling a row a frame (goal 1 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "game/progression/tests/AchievementsScreenTestSupport.hpp"

namespace {

using namespace AchievementsScreenTest;

// The screens' test world, run outside a test.
struct World : Fixture {
  World() {
    std::string entries = "[";
    std::string saved;
    for (int i = 0; i < 30; ++i) {
      const std::string id = "a" + std::to_string(i);
      entries += (i ? "," : "") + HintEntry(id, "[5, 10, 20, 40]", i);
      // A third with a goal to claim, a third completed, a third in progress.
      if (i % 3 == 0) saved += (saved.empty() ? "" : ",") + Saved(id, 4, 1, 0);
      if (i % 3 == 1) saved += (saved.empty() ? "" : ",") + Saved(id, 4, 4, 4);
    }
    Start(AchievementsTest::Table(entries + "]"), saved);
  }
  void TestBody() override {}
};

void BM_AchievementsScreenAppear(benchmark::State& state) {
  World world;
  int rows = 0;
  for (auto _ : state) {
    auto screen = world.Open();
    if (!screen || !screen->List()) {
      state.SkipWithError("the screen did not open");
      return;
    }
    rows = screen->List()->ItemsCount();
    state.PauseTiming();
    world.CloseAll();
    state.ResumeTiming();
  }
  state.counters["rows"] = rows;
}
BENCHMARK(BM_AchievementsScreenAppear)->Unit(benchmark::kMillisecond);

void BM_AchievementsScreenFrame(benchmark::State& state) {
  World world;
  auto screen = world.Open();
  if (!screen || !screen->List() || screen->List()->ItemsCount() == 0) {
    state.SkipWithError("the screen did not open");
    return;
  }
  const int count = screen->List()->ItemsCount();
  int row = 0, step = 1;
  for (auto _ : state) {
    row += step;
    if (row <= 0 || row >= count - 1) step = -step;
    screen->List()->ScrollTo(row);
    world.host.Step();
  }
  state.counters["holders"] = screen->List()->HoldersCreated();
}
BENCHMARK(BM_AchievementsScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
