// One frame of the standard input module with two fingers held and moving over a screen of
// 1,000 graphics (5 overlay canvases of 200 each).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/engyn_events/GraphicsScreen.hpp"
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
  // Runs the registrations once, however often the library calls this function.
  static bool registered = (RegisterUiTypes(registry), RegisterEventsTypes(registry), true);
  (void)registered;
  HeadlessHost host;
  Ref<SceneObject> es = SceneObject::Create("EventSystem");
  es->AddComponent<EventSystem>();
  // The module takes part in the frame as a component, so the loop only feeds input and steps the
  // host.
  es->AddComponent<StandaloneInputModule>();
  BuildGraphicsScreen();
  host.Input().Down(0, {300, 700});
  host.Input().Down(1, {800, 1200});
  // The presses are handled in these untimed frames, so the loop measures held fingers only.
  // Neither finger is lifted.
  host.StepFrames(3);
  float wobble = 1.f;
  for (auto _ : state) {
    // Flips between -1 and 1, so both fingers move in every frame without drifting away: the first
    // goes to x 299, then 301, then 299, and the second does the same in y around 1200.
    wobble = -wobble;
    host.Input().Move(0, {300 + wobble, 700});
    host.Input().Move(1, {800, 1200 + wobble});
    host.Step();
  }
}
BENCHMARK(BM_StandaloneModuleFrameTwoTouches1000Graphics)->Unit(benchmark::kMicrosecond);

}  // namespace
