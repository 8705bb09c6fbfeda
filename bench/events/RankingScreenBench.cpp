// The tournament ranking screen, headless, from its shipped template: its appearance with a group
// of 50 (pushed, filled from the stored answer, laid out and shown; goal 5 ms), and a tournament
// point's flight to its counter, counting the allocations of each frame after the first (goal 0).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/board/ui/TravelingEventPoints.hpp"
#include "game/events/tests/RankingScreenTestSupport.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/audio/AudioBackend.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"

namespace {

using namespace RankingScreenTest;

// The screens' test world, run outside a test.
struct World : RankingScreen {
  using RankingScreen::Open;
  World() {
    StartTournament();
    Store(Answer(50, 25));
    // The point's landing sound, as the shipped library has it: a missing one would count its
    // warning's allocations instead of the play's.
    audio->Library()->sounds.push_back({TravelingEventPoints::kEndSound, {}, "sfx", false});
    // As the game runs: no log of its sounds.
    host.GetEngine().Module<Engyn::AudioBackend>().SetRecording(false);
  }
  void TestBody() override {}
  void CloseAll() {
    while (stack->Top()) stack->PopImmediate();
    host.StepFrames(2);
  }
};

void BM_RankingScreenAppearWithFiftyRows(benchmark::State& state) {
  World world;
  size_t rows = 0;
  for (auto _ : state) {
    auto screen = world.Open();
    if (!screen || !screen->Parts().List) {
      state.SkipWithError("the screen did not open");
      return;
    }
    rows = screen->Parts().List->Rows().size();
    state.PauseTiming();
    world.CloseAll();
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_RankingScreenAppearWithFiftyRows)->Unit(benchmark::kMillisecond);

// One point's flight per iteration, the allocations counted from its second frame until it has
// landed, or, destroying itself as it lands (the game's way), until it is gone.
void PointFlights(benchmark::State& state, bool destroyOnFinish) {
  World world;
  auto element = Engyn::Resources::Load<TravelingEventPoints>("Board/TravelingEventPoints");
  if (!element) {
    state.SkipWithError("no point template");
    return;
  }
  uint64_t allocations = 0, frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto point = Engyn::Instantiate(element, &world.layers->GetSceneObject().GetTransform(), false);
    point->TravelTo(point->GetTransform().Position() + Engyn::Vector3(300.f, 900.f, 0.f), destroyOnFinish);
    world.host.Step();  // the first frame sets the flight up
    Engyn::WeakRef<TravelingEventPoints> alive(point);
    if (destroyOnFinish) point = {};
    state.ResumeTiming();
    const uint64_t before = Engyn::Testing::AllocationCount();
    int steps = 0;
    const auto flying = [&] {
      return destroyOnFinish ? static_cast<bool>(alive.Lock()) : point->Travelling();
    };
    for (; flying() && steps < 120; ++steps) world.host.Step();
    allocations += Engyn::Testing::AllocationCount() - before;
    frames += static_cast<uint64_t>(steps);
    state.PauseTiming();
    if (point) Engyn::Destroy(point.Get());
    world.host.Step();
    state.ResumeTiming();
  }
  state.counters["allocations_per_frame"] =
      frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}

void BM_TournamentPointFlightAllocationsPerFrame(benchmark::State& state) {
  PointFlights(state, false);
}
BENCHMARK(BM_TournamentPointFlightAllocationsPerFrame)->Unit(benchmark::kMillisecond);

void BM_TournamentPointFlightSelfDestroyingAllocationsPerFrame(benchmark::State& state) {
  PointFlights(state, true);
}
BENCHMARK(BM_TournamentPointFlightSelfDestroyingAllocationsPerFrame)->Unit(benchmark::kMillisecond);

// The same frames with nothing flying: what the world's own frame allocates, for the flight's figure.
void BM_EmptyFrameAllocationsPerFrame(benchmark::State& state) {
  World world;
  world.host.Step();
  uint64_t allocations = 0, frames = 0;
  for (auto _ : state) {
    const uint64_t before = Engyn::Testing::AllocationCount();
    world.host.Step();
    allocations += Engyn::Testing::AllocationCount() - before;
    ++frames;
  }
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_EmptyFrameAllocationsPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
