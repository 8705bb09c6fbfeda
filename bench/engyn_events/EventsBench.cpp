// RaycastAll at one point over a screen of 1,000 graphics spread over 5 overlay canvases.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/engyn_events/GraphicsScreen.hpp"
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
  // Runs the registrations once, however often the library calls this function.
  static bool registered = (RegisterUiTypes(registry), RegisterEventsTypes(registry), true);
  (void)registered;
  HeadlessHost host;
  Ref<EventSystem> system = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
  BuildGraphicsScreen();
  // Two untimed frames let the new canvases and graphics settle before the first cast.
  host.StepFrames(2);
  PointerEventData data(system.Get());
  // The same point is used for every cast, so each iteration does the same search.
  data.position = {540, 960};
  // Declared outside the loop, so the vector's storage can carry over from one cast to the next.
  std::vector<RaycastResult> results;
  for (auto _ : state) {
    system->RaycastAll(data, results);
    benchmark::DoNotOptimize(results.data());
  }
  // Taken from the last cast, and shows how many graphics the point really met.
  state.counters["hits"] = static_cast<double>(results.size());
}
BENCHMARK(BM_RaycastAll1000Graphics5Canvases)->Unit(benchmark::kMicrosecond);

}  // namespace
