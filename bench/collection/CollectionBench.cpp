// The region list of 40 regions on the collection's screen fixture, headless: its opening up to
// its first frame, and a frame of scrolling once every card holder is made (holders made while
// scrolling are counted); the layout of a 25-piece jigsaw.
#include <benchmark/benchmark.h>

#include <string>

#include "game/collection/SavingAnimalModel.hpp"
#include "game/collection/tests/CollectionScreensSupport.hpp"
#include "game/collection/ui/PuzzleGridLayout.hpp"
#include "platform/engyn/scene/Engine.hpp"

namespace {

using namespace CollectionScreensTest;

std::string Regions(int count) {
  std::string rows = "[";
  for (int i = 0; i < count; ++i)
    rows += std::string(i ? "," : "") + R"({"id":"r)" + std::to_string(i) + R"(","rq_lvl":)" +
            std::to_string(i * 3) + R"(,"bg_bundle":"meadow_bg"})";
  return rows + "]";
}
std::string Animals(int regions, int perRegion) {
  std::string rows = "[";
  for (int r = 0; r < regions; ++r)
    for (int a = 0; a < perRegion; ++a)
      rows += std::string(r || a ? "," : "") + R"({"id":"a)" + std::to_string(r) + "_" + std::to_string(a) +
              R"(","rgid":"r)" + std::to_string(r) + R"("})";
  return rows + "]";
}

struct RegionScene : CollectionScreens {
  RegionScene() : CollectionScreens(Regions(40), std::string(MG_TEST_DATA_DIR) + "/Bundles", Animals(40, 3)) {
    Start(60, R"({"anid":"a5_0","rgid":"r5","res_ani":["a1_0","a2_1"]})");
    tpl = Engyn::Resources::Load<RegionListPopupController>("Collection/RegionListPopup");
  }
  void TestBody() override {}
  Engyn::Ref<RegionListPopupController> tpl;
};

void BM_RegionListFirstFrame(benchmark::State& state) {
  RegionScene scene;
  for (auto _ : state) {
    auto list = UIStackControllerExtension::InstantiateAndPushView<RegionListPopupController>(*scene.stack,
                                                                                              scene.tpl);
    list->Init();
    scene.host.Step();
    state.PauseTiming();
    scene.stack->Pop();
    scene.Settle();
    scene.host.StepFrames(2);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RegionListFirstFrame)->Unit(benchmark::kMicrosecond);

void BM_RegionListScrollFrame(benchmark::State& state) {
  RegionScene scene;
  auto list =
      UIStackControllerExtension::InstantiateAndPushView<RegionListPopupController>(*scene.stack, scene.tpl);
  list->Init();
  scene.Settle();
  scene.host.StepFrames(3);
  auto scroll = list->GetSceneObject().GetComponentInChildren<RegionScrollList>(true);
  if (!scroll || scroll->ItemsCount() < 40) {
    state.SkipWithError("the list did not fill");
    return;
  }
  // Warm-up: one sweep down and back, as the measured frames go, so every holder is made.
  for (int i = 1; i < 78; ++i) {
    scroll->ScrollTo(i < 39 ? i : 78 - i);
    scene.host.Step();
  }
  const int made = scroll->HoldersCreated();
  int item = 0, step = 1;
  for (auto _ : state) {
    item += step;
    if (item == 39 || item == 0) step = -step;
    scroll->ScrollTo(item);
    scene.host.Step();
  }
  state.counters["holders_made_while_scrolling"] = scroll->HoldersCreated() - made;
}
BENCHMARK(BM_RegionListScrollFrame)->Unit(benchmark::kMicrosecond);

void BM_PuzzleGridOf25(benchmark::State& state) {
  LastSavingAnimalModel record;
  record.RequiredPieces = 25;
  record.EarnedPieces = {0, 3, 7, 12, 18, 24};
  record.LastAddedAnimalPieces = {18, 24};
  for (auto _ : state) benchmark::DoNotOptimize(PuzzleGridLayout::Cells(record, 65.f));
}
BENCHMARK(BM_PuzzleGridOf25)->Unit(benchmark::kMicrosecond);

}  // namespace
