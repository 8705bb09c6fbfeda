// The region list of 40 regions and the animal list of 30 animals on the collection's screen
// fixture, headless: each opening up to its first frame, and a frame of scrolling once every
// holder is made (holders made while scrolling are counted); the layout of a 25-piece jigsaw and
// the build of its pieces.
#include <benchmark/benchmark.h>

#include <string>

#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/collection/tests/CollectionScreensSupport.hpp"
#include "game/collection/ui/AnimalProgressPopupController.hpp"
#include "game/collection/ui/AnimalsListPopupController.hpp"
#include "game/collection/ui/GetAnimalPopupController.hpp"
#include "game/collection/ui/PuzzleGridLayout.hpp"
#include "game/collection/ui/RegionCompleteController.hpp"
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

// One frame per step of a sweep down to `last` and back, after a warm-up sweep of the same path so
// every holder is made; counts the holders made while measuring.
template <class List, class Host>
void SweepFrames(benchmark::State& state, List& scroll, Host& host, int last) {
  for (int i = 1; i < 2 * last; ++i) {
    scroll.ScrollTo(i < last ? i : 2 * last - i);
    host.Step();
  }
  const int made = scroll.HoldersCreated();
  int item = 0, step = 1;
  for (auto _ : state) {
    item += step;
    if (item == last || item == 0) step = -step;
    scroll.ScrollTo(item);
    host.Step();
  }
  state.counters["holders_made_while_scrolling"] = scroll.HoldersCreated() - made;
}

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
  SweepFrames(state, *scroll, scene.host, 39);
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

// One region of 30 animals, the tenth being rescued and a third rescued.
struct AnimalScene : CollectionScreens {
  AnimalScene()
      : CollectionScreens(R"([{"id":"r0","rq_lvl":1,"bg_bundle":"meadow_bg"}])",
                          std::string(MG_TEST_DATA_DIR) + "/Bundles", Animals(1, 30)) {
    std::string rescued;
    for (int a = 0; a < 30; a += 3) rescued += std::string(a ? "," : "") + "\"a0_" + std::to_string(a) + "\"";
    Start(60, R"({"anid":"a0_10","rgid":"r0","res_ani":[)" + rescued + "]}");
    tpl = Engyn::Resources::Load<AnimalsListPopupController>("Collection/AnimalsListPopup");
  }
  Engyn::Ref<AnimalsListPopupController> Open() {
    auto list = UIStackControllerExtension::InstantiateAndPushView<AnimalsListPopupController>(*stack, tpl);
    list->Init(RegionListItemDataModel(regions->GetRegionData("r0"), ProgressState::IN_PROGRESS));
    return list;
  }
  void TestBody() override {}
  Engyn::Ref<AnimalsListPopupController> tpl;
};

// Each pass opens the scene's screen up to its first frame; its closing is not measured.
template <class Scene>
void FirstFrames(benchmark::State& state, Scene& scene) {
  for (auto _ : state) {
    scene.Open();
    scene.host.Step();
    state.PauseTiming();
    scene.stack->Pop();
    scene.Settle();
    scene.host.StepFrames(2);
    state.ResumeTiming();
  }
}

void BM_AnimalListFirstFrame(benchmark::State& state) {
  AnimalScene scene;
  FirstFrames(state, scene);
}
BENCHMARK(BM_AnimalListFirstFrame)->Unit(benchmark::kMicrosecond);

void BM_AnimalListScrollFrame(benchmark::State& state) {
  AnimalScene scene;
  auto list = scene.Open();
  scene.Settle();
  scene.host.StepFrames(3);
  auto scroll = list->Scroll();
  if (!scroll || scroll->ItemsCount() < 15) {
    state.SkipWithError("the list did not fill");
    return;
  }
  SweepFrames(state, *scroll, scene.host, 14);
}
BENCHMARK(BM_AnimalListScrollFrame)->Unit(benchmark::kMicrosecond);

// The pieces of a 25-piece jigsaw made from their templates, without animation or picture.
void BM_PuzzlePiecesOf25(benchmark::State& state) {
  AnimalScene scene;
  auto tpl = Engyn::Resources::Load<AnimalProgressPopupController>("Collection/AnimalProgressPopup");
  auto popup =
      UIStackControllerExtension::InstantiateAndPushView<AnimalProgressPopupController>(*scene.stack, tpl);
  scene.Settle();
  LastSavingAnimalModel record;
  record.RequiredPieces = 25;
  record.EarnedPieces = {0, 3, 7, 12, 18, 24};
  for (auto _ : state) {
    popup->Generator()->Init(record, 0, {}, false, true, nullptr);
    benchmark::DoNotOptimize(popup->Generator()->ListPieceControllers().size());
  }
}
BENCHMARK(BM_PuzzlePiecesOf25)->Unit(benchmark::kMicrosecond);

// The get-animal popup after a level that added 2 pieces to 5 of a 16-piece picture.
struct GetAnimalScene : AnimalScene {
  GetAnimalScene() {
    popupTpl = Engyn::Resources::Load<GetAnimalPopupController>("Collection/GetAnimalPopup");
  }
  void Record() {
    auto record = std::make_unique<LastSavingAnimalModel>();
    record->AnimalData = animals->GetAnimalData("a0_10");
    record->EarnedPieces = {0, 2, 5, 6, 9, 11, 15};
    record->LastAddedAnimalPieces = {11, 15};
    record->RequiredPieces = 16;
    PlayerCollectionSection::Of(*game->Player()).SavingAnimal()->LastSavingAnimal = std::move(record);
  }
  Engyn::Ref<GetAnimalPopupController> Open() {
    Record();
    return UIStackControllerExtension::InstantiateAndPushView<GetAnimalPopupController>(
        *stack, popupTpl, [](GetAnimalPopupController& p) { p.Init({}, nullptr); });
  }
  Engyn::Ref<GetAnimalPopupController> popupTpl;
};

// The template's copy, `Init` and the frame that pushes it and builds the jigsaw.
void BM_GetAnimalInitFirstFrame(benchmark::State& state) {
  GetAnimalScene scene;
  FirstFrames(state, scene);
}
BENCHMARK(BM_GetAnimalInitFirstFrame)->Unit(benchmark::kMicrosecond);

// A frame of the open popup while its pieces drop and its count runs (the engine's frame included).
void BM_GetAnimalLaterFrame(benchmark::State& state) {
  GetAnimalScene scene;
  auto popup = scene.Open();
  scene.Settle();
  int frames = 0;
  for (auto _ : state) {
    scene.host.Step();
    if (++frames % 120 == 0) {
      // Past its count: open it again, unmeasured.
      state.PauseTiming();
      scene.stack->Pop();
      scene.Settle();
      popup = scene.Open();
      scene.Settle();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_GetAnimalLaterFrame)->Unit(benchmark::kMicrosecond);

// The region-complete carousel of 9 animals after its intro: a frame in which every item places
// itself by its distance from the centre, the list moving a little each frame.
struct RegionCompleteScene : CollectionScreens {
  RegionCompleteScene()
      : CollectionScreens(R"([{"id":"r0","rq_lvl":1,"bg_bundle":"meadow_bg","score":50}])",
                          std::string(MG_TEST_DATA_DIR) + "/Bundles", Animals(1, 9)) {
    std::string rescued;
    for (int a = 0; a < 9; ++a) rescued += std::string(a ? "," : "") + "\"a0_" + std::to_string(a) + "\"";
    Start(60, R"({"rgid":"r0","res_ani":[)" + rescued + "]}");
  }
  void TestBody() override {}
};

void BM_RegionCompleteSnapFrameOf9(benchmark::State& state) {
  RegionCompleteScene scene;
  auto tpl = Engyn::Resources::Load<RegionCompleteController>("Collection/RegionCompleteScreen");
  auto region = scene.regions->GetRegionData("r0");
  auto screen = UIStackControllerExtension::InstantiateAndPushView<RegionCompleteController>(
      *scene.stack, tpl, [region](RegionCompleteController& s) { s.Init(region, nullptr, {}); });
  scene.Settle();
  scene.host.StepUntil([&] { return screen->IsAnimFinished(); }, 900);
  scene.host.StepFrames(30);
  auto& list = *screen->View().animalList;
  if (!screen->IsAnimFinished() || list.ItemsCount() < 9) {
    state.SkipWithError("the carousel did not start");
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    // Swings item 4 back and forth across the centre, 10 units a frame.
    const float offset = static_cast<float>((frame++ % 80) - 40) * 10.f / list.DefaultWidth();
    list.ScrollTo(4, 0.5f + offset, 0.5f);
    scene.host.Step();
  }
  state.counters["items"] = static_cast<double>(list.ItemsCount());
}
BENCHMARK(BM_RegionCompleteSnapFrameOf9)->Unit(benchmark::kMicrosecond);

}  // namespace
