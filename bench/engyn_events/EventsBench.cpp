// RaycastAll at one point over a screen of 1,000 graphics spread over 5 overlay canvases.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/events/GraphicRaycaster.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace {

using namespace Engyn;

void BM_RaycastAll1000Graphics5Canvases(benchmark::State& state) {
  static TypeRegistry registry;
  static bool registered = (RegisterUiTypes(registry), RegisterEventsTypes(registry), true);
  (void)registered;
  HeadlessHost host;
  Ref<EventSystem> system = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
  for (int c = 0; c < 5; ++c) {
    Ref<SceneObject> co = SceneObject::Create("Canvas" + std::to_string(c));
    co->AddComponent<RectTransform>();
    co->AddComponent<Canvas>()->SetSortingOrder(c);
    co->AddComponent<GraphicRaycaster>();
    // 20 panels of 10 items each: a grid of cells, some under the point.
    for (int p = 0; p < 20; ++p) {
      Ref<SceneObject> panel = SceneObject::Create("Panel", co->GetTransform());
      Ref<RectTransform> prt = panel->AddComponent<RectTransform>();
      prt->SetSizeDelta({1000, 90});
      prt->SetAnchoredPosition({0, -900.f + 90.f * p});
      panel->AddComponent<Image>();
      for (int i = 0; i < 9; ++i) {
        Ref<SceneObject> item = SceneObject::Create("Item", panel->GetTransform());
        Ref<RectTransform> rt = item->AddComponent<RectTransform>();
        rt->SetSizeDelta({100, 80});
        rt->SetAnchoredPosition({-450.f + 110.f * i, 0});
        item->AddComponent<Image>();
      }
    }
  }
  host.StepFrames(2);
  PointerEventData data(system.Get());
  data.position = {540, 960};
  std::vector<RaycastResult> results;
  for (auto _ : state) {
    system->RaycastAll(data, results);
    benchmark::DoNotOptimize(results.data());
  }
  state.counters["hits"] = static_cast<double>(results.size());
}
BENCHMARK(BM_RaycastAll1000Graphics5Canvases)->Unit(benchmark::kMicrosecond);

}  // namespace
