// A press and release of a button that carries two feedback listeners (the sink and a code
// listener), delivered to the button's object as the input module does.
#include <benchmark/benchmark.h>

#include "game/shell/ui/ButtonClickListener.hpp"
#include "game/shell/ui/ButtonPressedMovement.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/events/EventExecutor.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

// One iteration is a down and an up: two presses and two releases.
void BM_ButtonPressToTwoListeners(benchmark::State& state) {
  Engyn::HeadlessHost host;
  auto object = Engyn::SceneObject::Create("Button");
  object->AddComponent<Engyn::RectTransform>();
  object->AddComponent<Engyn::Image>();
  object->AddComponent<Engyn::Button>();
  object->AddComponent<ButtonPressedMovement>();
  long long calls = 0;
  object->AddComponent<ButtonClickListener>()->Init(Engyn::Action<>([&calls] { ++calls; }),
                                                    Engyn::Action<>([&calls] { ++calls; }));
  host.Step();
  const Engyn::EventExecutor& executor = Engyn::EventExecutor::Plain();
  Engyn::PointerEventData pointer(nullptr);
  Engyn::SceneObject* target = object.Get();
  const auto before = Engyn::Testing::AllocationCount();
  long long presses = 0;
  for (auto _ : state) {
    executor.Execute<Engyn::IPointerDownHandler>(target, pointer, &Engyn::EventExecutor::pointerDownHandler);
    executor.Execute<Engyn::IPointerUpHandler>(target, pointer, &Engyn::EventExecutor::pointerUpHandler);
    ++presses;
  }
  state.counters["allocs/press"] =
      static_cast<double>(Engyn::Testing::AllocationCount() - before) / static_cast<double>(presses);
  benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_ButtonPressToTwoListeners);

}  // namespace
