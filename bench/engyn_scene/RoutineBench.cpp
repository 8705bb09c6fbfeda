// Routine steps on the engine's runner: many Behaviours each resuming a routine every frame.
#include <benchmark/benchmark.h>

#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"

namespace {

using namespace Engyn;

class Owner : public Behaviour {
  ENGYN_TYPE(Owner, (Engyn::Behaviour))
 public:
  long long steps = 0;
};

Routine EveryFrame(Owner* owner) {
  for (;;) {
    ++owner->steps;
    co_yield nullptr;
  }
}

Routine Waiting() {
  for (;;) co_yield WaitForSeconds{3600.f};
}

Routine Nested(Owner* owner) {
  for (;;) co_yield EveryFrame(owner);  // never ends: the child is stepped through the parent
}

// Frames of `n` routines; the counter is the cost of one routine step (or check).
template <class Make>
void RunFrames(benchmark::State& state, Make make) {
  HeadlessHost host;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    Ref<Owner> o = SceneObject::Create("Owner")->AddComponent<Owner>();
    o->StartCoroutine(make(o.Get()));
  }
  host.StepFrames(2);
  const long long before = static_cast<long long>(Engyn::Testing::AllocationCount());
  long long frames = 0;
  for (auto _ : state) {
    host.Step();
    ++frames;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(static_cast<long long>(Engyn::Testing::AllocationCount()) - before) /
      static_cast<double>(frames);
  state.counters["ns/routine"] = benchmark::Counter(static_cast<double>(n) * static_cast<double>(frames),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                    benchmark::Counter::OneK::kIs1000);
}

void BM_RoutineStepEachFrame(benchmark::State& state) {
  RunFrames(state, [](Owner* o) { return EveryFrame(o); });
}
BENCHMARK(BM_RoutineStepEachFrame)->Arg(1000)->Arg(10000);

// A routine waiting out seconds costs a check per frame, not a step.
void BM_RoutineWaitingSeconds(benchmark::State& state) {
  RunFrames(state, [](Owner*) { return Waiting(); });
}
BENCHMARK(BM_RoutineWaitingSeconds)->Arg(10000);

void BM_RoutineStepNested(benchmark::State& state) {
  RunFrames(state, [](Owner* o) { return Nested(o); });
}
BENCHMARK(BM_RoutineStepNested)->Arg(10000);

// Starting a routine: the first step runs inside the call; one stop per start.
void BM_StartAndStopRoutine(benchmark::State& state) {
  HeadlessHost host;
  Ref<Owner> o = SceneObject::Create("Owner")->AddComponent<Owner>();
  for (auto _ : state) {
    Routine r = o->StartCoroutine(EveryFrame(o.Get()));
    o->StopCoroutine(r);
  }
  host.Step();
}
BENCHMARK(BM_StartAndStopRoutine);

}  // namespace
