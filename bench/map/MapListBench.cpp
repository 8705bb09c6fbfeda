// The shipped map list headless (its cells, nodes and pictures over the campaign's look): a frame
// at rest, a frame while it smooth-scrolls across all 25 cells, and a cell rebound to new data.
#include <benchmark/benchmark.h>

#include "game/map/tests/MapSceneSupport.hpp"

namespace {

struct BenchScene : MapSceneTest::MapScene {
  BenchScene() : MapScene(1) {}
  void TestBody() override {}
};

void BM_MapFrameAtRest(benchmark::State& state) {
  BenchScene scene;
  scene.host.StepFrames(30);
  for (auto _ : state) scene.host.StepFrames(1);
}
BENCHMARK(BM_MapFrameAtRest)->Unit(benchmark::kMicrosecond);

// Level 500 to level 1 and back, 3 s each way at 60 frames a second; the first pass (outside the
// timing) warms the holder pools.
void BM_MapFrameSmoothScrolling(benchmark::State& state) {
  BenchScene scene;
  constexpr int kFramesPerPass = 180;
  const int top = scene.list->CellIndexFromLevel(500);
  const int bottom = scene.list->CellIndexFromLevel(1);
  scene.list->SmoothScrollTo(top, 3.f);
  scene.host.StepFrames(kFramesPerPass + 10);
  int frame = 0;
  bool down = true;
  for (auto _ : state) {
    if (frame++ % kFramesPerPass == 0) {
      scene.list->SmoothScrollTo(down ? bottom : top, 3.f);
      down = !down;
    }
    scene.host.StepFrames(1);
  }
}
BENCHMARK(BM_MapFrameSmoothScrolling)->Unit(benchmark::kMicrosecond);

// The list refreshed in place: every visible cell bound again (its nodes, path line and pictures
// made again); the counter gives the time per bound cell.
void BM_MapVisibleCellsRebound(benchmark::State& state) {
  BenchScene scene;
  scene.host.StepFrames(5);
  const auto cells = static_cast<double>(scene.list->VisibleHolders().size());
  for (auto _ : state) scene.list->Refresh();
  state.counters["cells"] = cells;
  state.counters["per_cell"] =
      benchmark::Counter(cells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MapVisibleCellsRebound)->Unit(benchmark::kMicrosecond);

}  // namespace
