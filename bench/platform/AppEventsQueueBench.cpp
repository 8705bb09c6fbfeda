// The Android app events' queue: a burst of Java callbacks costs one drain late in the frame, and
// a callback holds the component's lock for constant time whatever is already queued.
#include <benchmark/benchmark.h>

#include <memory>

#include "framework/app-events/AndroidAppEvents.hpp"
#include "framework/app-events/LanternfoldAppEvents.hpp"
#include "framework/engine-extensions/AndroidContext.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/FakeJavaBridge.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace {

using namespace Lanternfold::AppEvents;

constexpr int32_t kComplete = 80;

// The Android component on the fake Java side, with one memory-warning listener.
struct AndroidWorld {
  std::shared_ptr<Engyn::FakeJavaBridge> java = std::make_shared<Engyn::FakeJavaBridge>();
  std::shared_ptr<Engyn::IJavaBridge> previous = Engyn::JavaBridge::Set(java);
  std::shared_ptr<Engyn::App> app = std::make_shared<Engyn::App>();
  std::shared_ptr<Engyn::App> previousApp;
  std::unique_ptr<Engyn::HeadlessHost> host;
  std::shared_ptr<LanternfoldAppEvents> events;
  Engyn::Ref<AndroidAppEvents> component;
  Engyn::JavaObject trim;
  int64_t warnings = 0;

  AndroidWorld() {
    previousApp = Engyn::App::SetCurrent(app);
    app->SetPlatform(Engyn::RuntimePlatform::Android);
    host = std::make_unique<Engyn::HeadlessHost>();
    Engyn::JavaObject activity = java->NewObject("com.engyn.player.EngynActivity");
    java->SetStaticObject(Lanternfold::Base::AndroidContext::PlayerClass, "currentActivity", activity);
    java->SetResult(activity.ClassName(), "getApplication", java->NewObject("android.app.Application"));
    java->SetStaticInt(AndroidAppEvents::ComponentCallbacksInterface, "TRIM_MEMORY_COMPLETE", kComplete);
    events = std::make_shared<LanternfoldAppEvents>();
    component = Engyn::RefCast<AndroidAppEvents>(events->Component());
    events->AddReceivedMemoryWarning(Engyn::Action<>([this] { ++warnings; }));
    trim = java->Proxies(AndroidAppEvents::ComponentCallbacksInterface).back();
    host->Step();
  }
  ~AndroidWorld() {
    events->Dispose();
    host->Step();
    events.reset();
    host.reset();
    Engyn::App::SetCurrent(previousApp);
    Engyn::JavaBridge::Set(previous);
  }
};

// 1,000 callbacks through the Java proxy (outside the timing), then the one drain that runs them.
void BM_Drain1000QueuedCallbacks(benchmark::State& state) {
  AndroidWorld world;
  const Engyn::JavaArgs args{kComplete};
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 1000; ++i) world.java->InvokeProxy(world.trim, "onTrimMemory", args);
    state.ResumeTiming();
    world.component->DispatchPending();
  }
  if (world.warnings != static_cast<int64_t>(state.iterations()) * 1000)
    state.SkipWithError("lost callbacks");
}
BENCHMARK(BM_Drain1000QueuedCallbacks)->Unit(benchmark::kMicrosecond);

// One callback queued onto a queue already holding N actions: the same cost for every N.
void BM_QueueOntoPending(benchmark::State& state) {
  AndroidWorld world;
  const auto pending = static_cast<int>(state.range(0));
  for (int i = 0; i < pending; ++i) world.component->DispatchMainThread([] {});
  for (auto _ : state) world.component->DispatchMainThread([] {});
  world.component->DispatchPending();  // after the timed loop
}
// A fixed count, so the queue stays within memory.
BENCHMARK(BM_QueueOntoPending)->Arg(0)->Arg(1000)->Arg(100000)->Iterations(2000000);

}  // namespace
