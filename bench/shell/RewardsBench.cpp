// Reward rows and progress bars: a row's Init of four resources (each item cloned from the
// shipped item template), and a headless frame of 20 bars animating together, with the
// allocations counted once the animations are under way.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/installers/GameTypes.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/shell/ui/ProgressBar.hpp"
#include "game/shell/ui/RewardsWidget.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace {

void RegisterOnce() {
  static Engyn::TypeRegistry registry;
  static const bool done = [] {
    RegisterTemplateTypes(registry);
    return true;
  }();
  (void)done;
}

Engyn::Ref<Engyn::SceneObject> Canvas() {
  auto canvas = Engyn::SceneObject::Create("Canvas");
  canvas->AddComponent<Engyn::RectTransform>()->SetSizeDelta({1080, 1920});
  canvas->AddComponent<Engyn::Canvas>();
  return canvas;
}

void BM_RewardsWidgetInitFourResources(benchmark::State& state) {
  RegisterOnce();
  Engyn::HeadlessHost host;
  Engyn::Resources::SetRoot(std::string(MG_SOURCE_DIR) + "/content/Resources");
  auto canvas = Canvas();
  auto tpl = Engyn::DataFiles::ReadTemplate(R"({"root": {"name": "Rewards", "components": [
      {"$type": "RectTransform", "sizeDelta": [600, 120]},
      {"$type": "RewardsWidget", "_itemTemplate": "res:Shell/RewardItem"}]}})",
                                            "rewards");
  auto row = Engyn::Instantiate(tpl, &canvas->GetTransform())->GetComponent<RewardsWidget>();
  auto reward = std::make_shared<ResourcePool>(
      ResourcePool{{"gold", 250}, {"hint_power_up", 2}, {"select_power_up", 1}, {"star", 3}});
  row->Init(reward);  // the template loaded once
  host.Step();
  int64_t n = 0;
  for (auto _ : state) {
    row->Init(reward);
    state.PauseTiming();
    // The replaced items go at the frame's end, as in the game.
    if (++n % 16 == 0) host.Step();
    state.ResumeTiming();
  }
  if (row->Widgets().size() != 4) state.SkipWithError("four items expected");
}
BENCHMARK(BM_RewardsWidgetInitFourResources)->Unit(benchmark::kMicrosecond);

// Argument 1: each bar's "value / maximum" text changes every frame (relaid out by the label);
// 0: the same bars without their text.
void BM_TwentyBarsAnimatingFrame(benchmark::State& state) {
  const bool text = state.range(0) == 1;
  RegisterOnce();
  Engyn::HeadlessHost host;
  auto canvas = Canvas();
  std::string json = R"({"root": {"name": "Bar", "components": [
      {"$type": "RectTransform", "sizeDelta": [600, 64]},
      {"$type": "Slider", "m_MinValue": 0, "m_MaxValue": 1},
      {"$type": "ProgressBar", "_progressBar": "", "_progressBarText": "Text", "_showText": SHOW}],
    "children": [{"name": "Text", "components": [{"$type": "RectTransform"}, {"$type": "TextLabel"}]}]}})";
  json.replace(json.find("SHOW"), 4, text ? "true" : "false");
  auto tpl = Engyn::DataFiles::ReadTemplate(json, "bar");
  std::vector<Engyn::Ref<ProgressBar>> bars;
  for (int i = 0; i < 20; ++i) {
    auto bar = Engyn::Instantiate(tpl, &canvas->GetTransform())->GetComponent<ProgressBar>();
    bar->Init(0, 1000000);
    bar->SetValueAnimated(1000000, nullptr, 3600.f);  // animating for the whole run
    bars.push_back(bar);
  }
  host.StepFrames(10);
  const uint64_t before = Engyn::Testing::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    host.Step();
    ++frames;
  }
  const uint64_t allocations = Engyn::Testing::AllocationCount() - before;
  state.counters["allocations/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  for (const auto& bar : bars)
    if (!bar->Animating()) state.SkipWithError("not animating");
}
BENCHMARK(BM_TwentyBarsAnimatingFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
