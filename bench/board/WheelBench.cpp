// The letter wheel during a drag: one frame of the headless engine with the shipped wheel of
// seven letters while a finger moves over it (the selection step, the line's loose end and the
// preview's queue), against the same frame with no drag.
#include <benchmark/benchmark.h>

#include "game/board/tests/WheelFixtures.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"

namespace {

using WheelFixtures::Wheel;

void BM_WheelIdleFrame(benchmark::State& state) {
  Wheel w;
  w.Start(Wheel::Level("abcdefg", {"abc"}));
  for (auto _ : state) w.host.Step();
}
BENCHMARK(BM_WheelIdleFrame)->Unit(benchmark::kMicrosecond);

void BM_WheelDragFrame(benchmark::State& state) {
  Wheel w;
  w.Start(Wheel::Level("abcdefg", {"abc"}));
  // Three letters taken, then the finger wavers by the third one: no letter is taken or dropped.
  w.host.Input().Down(0, w.Screen(0));
  w.host.Step();
  for (size_t k : {1u, 2u}) {
    w.host.Input().Move(0, w.Screen(k));
    w.host.Step();
  }
  const Engyn::Vector2 a = w.Screen(2) + Engyn::Vector2(6.f, 4.f),
                       b = w.Screen(2) + Engyn::Vector2(-5.f, 7.f);
  int frame = 0;
  uint64_t allocations = 0;
  for (auto _ : state) {
    w.host.Input().Move(0, ++frame % 2 ? a : b);
    const uint64_t before = Engyn::Testing::AllocationCount();
    w.host.Step();
    allocations += Engyn::Testing::AllocationCount() - before;
  }
  state.counters["selected"] = static_cast<double>(w.selector->SelectedLettersIndexes().size());
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WheelDragFrame)->Unit(benchmark::kMicrosecond);

// The wheel's own part of a drag frame, without the engine's frame around it.
void BM_WheelDragStep(benchmark::State& state) {
  Wheel w;
  w.Start(Wheel::Level("abcdefg", {"abc"}));
  for (int i : {0, 1, 2}) w.selector->SelectLetter(i);
  w.host.Step();
  const Engyn::Vector3 a = w.Center(2) + Engyn::Vector3(0.05f, 0.02f, 0.f);
  const Engyn::Vector3 b = w.Center(2) + Engyn::Vector3(-0.04f, 0.03f, 0.f);
  int frame = 0;
  for (auto _ : state) {
    w.selector->OnInputUpdate(++frame % 2 ? a : b);
    w.Preview().UpdateWordPreview();
  }
}
BENCHMARK(BM_WheelDragStep)->Unit(benchmark::kNanosecond);

}  // namespace
