// One frame of the standard input module with two fingers held and moving over a screen of
// 1,000 graphics (5 overlay canvases of 200 each).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/events/GraphicRaycaster.hpp"
#include "platform/engyn/events/StandaloneInputModule.hpp"
#include "platform/engyn/headless/FakeInput.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace {

using namespace Engyn;

void BM_StandaloneModuleFrameTwoTouches1000Graphics(benchmark::State& state) {
  static TypeRegistry registry;
  static bool registered = (RegisterUiTypes(registry), RegisterEventsTypes(registry), true);
  (void)registered;
  HeadlessHost host;
  Ref<SceneObject> es = SceneObject::Create("EventSystem");
  es->AddComponent<EventSystem>();
  es->AddComponent<StandaloneInputModule>();
  for (int c = 0; c < 5; ++c) {
    Ref<SceneObject> co = SceneObject::Create("Canvas" + std::to_string(c));
    co->AddComponent<RectTransform>();
    co->AddComponent<Canvas>()->SetSortingOrder(c);
    co->AddComponent<GraphicRaycaster>();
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
  host.Input().Down(0, {300, 700});
  host.Input().Down(1, {800, 1200});
  host.StepFrames(3);
  float wobble = 1.f;
  for (auto _ : state) {
    wobble = -wobble;
    host.Input().Move(0, {300 + wobble, 700});
    host.Input().Move(1, {800, 1200 + wobble});
    host.Step();
  }
}
BENCHMARK(BM_StandaloneModuleFrameTwoTouches1000Graphics)->Unit(benchmark::kMicrosecond);

}  // namespace
