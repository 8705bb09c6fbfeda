// The framework's input layer: one frame of its module with two fingers over a screen of 1,000
// graphics, and a delivery up a 30-deep chain through its executor; each beside the engine's
// own module and executor as the baseline.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/engyn_events/GraphicsScreen.hpp"
#include "framework/input/EngynCopyExecuteEvents.hpp"
#include "framework/input/InputTypes.hpp"
#include "framework/input/LFStandaloneInputModule.hpp"
#include "framework/ui-utils/UiUtilsTypes.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/events/StandaloneInputModule.hpp"
#include "platform/engyn/headless/FakeInput.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace {

using namespace Engyn;
using Lanternfold::EventSystems::EngynCopyExecuteEvents;
using Lanternfold::EventSystems::LFStandaloneInputModule;

// Counts the clicks that arrive, which is how Chain knows that a delivery got all the way up.
class Clicked : public Behaviour, public IPointerClickHandler {
  ENGYN_TYPE(Clicked, (Behaviour))
 public:
  int clicks = 0;
  void OnPointerClick(PointerEventData&) override { ++clicks; }
};

// May be called at the start of any run: the static initialiser does the registration the first
// time and later calls find it done. The comma expression ends in true to give the flag a value.
void Register() {
  static TypeRegistry registry;
  static bool registered =
      (RegisterUiTypes(registry), RegisterEventsTypes(registry),
       Lanternfold::Utils::RegisterUiUtilsTypes(registry),
       Lanternfold::EventSystems::RegisterInputTypes(registry), RegisterComponent<Clicked>(registry), true);
  (void)registered;
}

// The screen, the fingers and the frames are the same for both modules, so a difference between
// the two results comes from the module type.
template <class Module>
void ModuleFrame(benchmark::State& state) {
  Register();
  HeadlessHost host;
  Ref<SceneObject> es = SceneObject::Create("EventSystem");
  es->AddComponent<EventSystem>();
  es->AddComponent<Module>();
  BuildGraphicsScreen();
  host.Step();
  host.Input().Down(0, {300, 700});
  host.Input().Down(1, {800, 1200});
  // Both presses are taken in during these frames, so the loop measures fingers that are already
  // down and stay down.
  host.StepFrames(3);
  float wobble = 1.f;
  auto frame = [&] {
    // Changes sign each frame, so finger 0 alternates between x = 299 and 301 and finger 1 between
    // y = 1199 and 1201. Without it the pointers would rest and the frame would have no movement
    // to handle.
    wobble = -wobble;
    host.Input().Move(0, {300 + wobble, 700});
    host.Input().Move(1, {800, 1200 + wobble});
    host.Step();
  };
  // Read after the setup frames, so building the screen and the first presses are left out.
  const uint64_t before = Testing::AllocationCount();
  for (auto _ : state) frame();
  state.counters["allocations/frame"] = benchmark::Counter(
      static_cast<double>(Testing::AllocationCount() - before) / static_cast<double>(state.iterations()));
}

void BM_LFStandaloneModuleFrameTwoTouches1000Graphics(benchmark::State& state) {
  ModuleFrame<LFStandaloneInputModule>(state);
}
BENCHMARK(BM_LFStandaloneModuleFrameTwoTouches1000Graphics)->Unit(benchmark::kMicrosecond);

void BM_Baseline_EngineStandaloneModuleFrameTwoTouches1000Graphics(benchmark::State& state) {
  ModuleFrame<StandaloneInputModule>(state);
}
BENCHMARK(BM_Baseline_EngineStandaloneModuleFrameTwoTouches1000Graphics)->Unit(benchmark::kMicrosecond);

// A leaf 30 objects below the one object that takes clicks.
template <class Deliver>
void Chain(benchmark::State& state, Deliver deliver) {
  // The deliver callable is the one thing that differs between the two benchmarks below.
  Register();
  HeadlessHost host;
  Ref<EventSystem> system = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
  Ref<SceneObject> top = SceneObject::Create("Top");
  Ref<Clicked> clicked = top->AddComponent<Clicked>();
  Ref<SceneObject> leaf = top;
  // Each link becomes the child of the one before. The loop adds 29 of them, so the chain is 30
  // objects long counting the top, and the leaf has no click handler of its own.
  for (int i = 1; i < 30; ++i) leaf = SceneObject::Create("Link" + std::to_string(i), leaf->GetTransform());
  host.Step();
  // Made once and reused, so its construction is not part of the timed delivery.
  PointerEventData data(system.Get());
  for (auto _ : state) benchmark::DoNotOptimize(deliver(leaf, data));
  // Exactly one click per iteration is expected; a delivery that stopped early or arrived twice
  // turns the result into an error instead of a misleading time.
  if (clicked->clicks != static_cast<int>(state.iterations())) state.SkipWithError("the top was not reached");
}

void BM_ExecuteHierarchy30Deep(benchmark::State& state) {
  Chain(state, [](const Ref<SceneObject>& leaf, PointerEventData& data) {
    return EngynCopyExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(
        leaf, data, EngynCopyExecuteEvents::pointerClickHandler());
  });
}
BENCHMARK(BM_ExecuteHierarchy30Deep);

// The same chain and event through the engine's plain executor.
void BM_Baseline_EngineExecuteHierarchy30Deep(benchmark::State& state) {
  Chain(state, [](const Ref<SceneObject>& leaf, PointerEventData& data) {
    return EventExecutor::Plain().ExecuteHierarchy<IPointerClickHandler>(leaf, data,
                                                                         &EventExecutor::pointerClickHandler);
  });
}
BENCHMARK(BM_Baseline_EngineExecuteHierarchy30Deep);

}  // namespace
