// The top bar from its shipped template in the screen tests' scene: a wallet change refreshing
// three bars, a bar made and through its first frame, and the frames of an idle bar (with the
// allocations they make, against the same scene without a bar).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/tests/ShellPlayerSupport.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace {

struct BarScene : ScreenTest::ScreenFixture {
  std::shared_ptr<PlayerModel> playerModel = ShellTest::MakePlayer(5, ResourcePool{{"gold", 120}});
  Engyn::Ref<Engyn::SceneObject> canvas;
  Engyn::Ref<Engyn::SceneObject> area;

  BarScene() {
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToInstance(playerModel);
    };
    StartRoot();
    canvas = Engyn::SceneObject::Create("Canvas");
    canvas->AddComponent<Engyn::RectTransform>()->SetSizeDelta({1080, 1920});
    canvas->AddComponent<Engyn::Canvas>();
    area = Engyn::DataFiles::ReadTemplate(R"({"root": {"name": "Area", "components": [
        {"$type": "RectTransform", "sizeDelta": [1080, 160]},
        {"$type": "TopBarController", "_topBarTemplate": "res:TopBar", "_rectTransform": ""}]}})",
                                          "Area.tpl.json");
  }
  Engyn::Ref<TopBarController> MakeBar() {
    return Engyn::Instantiate(area, &canvas->GetTransform())->GetComponent<TopBarController>();
  }
  void TestBody() override {}
};

void BM_WalletChangeRefreshesThreeBars(benchmark::State& state) {
  BarScene scene;
  for (int i = 0; i < 3; ++i) scene.MakeBar();
  scene.host.StepFrames(2);
  int64_t gold = 0;
  for (auto _ : state) scene.playerModel->Resources().Set("gold", ++gold);
}
BENCHMARK(BM_WalletChangeRefreshesThreeBars);

void BM_BarCreationAndFirstFrame(benchmark::State& state) {
  BarScene scene;
  for (auto _ : state) {
    auto bar = scene.MakeBar();
    scene.host.Step();
    state.PauseTiming();
    Engyn::Destroy(&bar->GetSceneObject());
    scene.host.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BarCreationAndFirstFrame)->Unit(benchmark::kMicrosecond);

// An idle frame with the bar (arg 1) or without it (arg 0): the difference is the bar's.
void BM_IdleFrame(benchmark::State& state) {
  BarScene scene;
  if (state.range(0)) scene.MakeBar();
  scene.host.StepFrames(30);  // past the first frame and the appear fades
  const uint64_t before = Engyn::Testing::AllocationCount();
  for (auto _ : state) scene.host.Step();
  state.counters["allocations/frame"] =
      benchmark::Counter(static_cast<double>(Engyn::Testing::AllocationCount() - before) /
                         static_cast<double>(state.iterations()));
}
BENCHMARK(BM_IdleFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
