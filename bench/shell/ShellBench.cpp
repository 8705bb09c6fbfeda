// The app shell's per-frame costs: an idle popup queue's update, and frames of running countdown
// labels between their refreshes.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "framework/utils/TimeUtils.hpp"
#include "game/shell/ui/CounterComponent.hpp"
#include "game/shell/ui/PopupPool.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

// Wanted later: the queue skips it on every update.
class NotReady : public PopupInserter {
 protected:
  Engyn::Ref<UIViewController> StartImpl() override { return {}; }
  bool IsNotReady() override { return true; }
};

void BM_PopupPoolIdleUpdate(benchmark::State& state) {
  PopupPool pool;
  int idle = 0;
  pool.OnNoMorePopups += [&idle] { ++idle; };
  for (int i = 0; i < 16; ++i) pool.Add(std::make_shared<NotReady>(), i % 4);
  pool.Update();
  const auto before = Engyn::Testing::AllocationCount();
  long long updates = 0;
  for (auto _ : state) {
    pool.Update();
    ++updates;
  }
  state.counters["allocs/update"] =
      static_cast<double>(Engyn::Testing::AllocationCount() - before) / static_cast<double>(updates);
  benchmark::DoNotOptimize(idle);
}
BENCHMARK(BM_PopupPoolIdleUpdate);

// Frames of n counting labels whose next refresh is far off; the figure is the whole frame.
void BM_CounterComponentsBetweenRefreshes(benchmark::State& state) {
  Engyn::HeadlessHost host;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    auto object = Engyn::SceneObject::Create("Timer");
    auto counter = object->AddComponent<CounterComponent>();
    counter->SetText(object->AddComponent<Engyn::TextLabel>());
    counter->SetUpdateRate(3600.f);
    counter->SetUp(static_cast<double>(Lanternfold::Utils::TimeUtils::Timestamp() + 86400));
  }
  host.StepFrames(2);
  const auto before = Engyn::Testing::AllocationCount();
  long long frames = 0;
  for (auto _ : state) {
    host.Step();
    ++frames;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(Engyn::Testing::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_CounterComponentsBetweenRefreshes)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
