// The daily wheel headless: one frame while the wheel turns (the spin's tweens, the pointer's
// pegs, 17 blinking lights; goal 0.2 ms CPU), and the popup's appearance (made from its template,
// pushed and stepped to its start, the wheel composed and its pies filled; goal 5 ms).
#include <benchmark/benchmark.h>

#include "game/store/tests/SpinningWheelUiSupport.hpp"

namespace {

// The screen tests' fixture, built outside a test run.
struct Scene : WheelUiTest::WheelPopupFixture {
  Scene() {
    playerModel->Resources().Set("ticket", 1);
    Begin();
  }
  void TestBody() override {}
};

void BM_SpinningFrame(benchmark::State& state) {
  Scene scene;
  auto popup = scene.Open();
  if (!popup) {
    state.SkipWithError("no wheel popup");
    return;
  }
  const auto& wheel = popup->Wheel()->Wheel();
  wheel->DoWheelAnimation(3);
  for (auto _ : state) {
    if (!wheel->IsAnimating()) {
      state.PauseTiming();
      wheel->DoWheelAnimation(3);
      state.ResumeTiming();
    }
    scene.host.Step();
  }
}
BENCHMARK(BM_SpinningFrame)->Unit(benchmark::kMicrosecond);

void BM_PopupAppearance(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    auto popup = UIStackControllerExtension::InstantiateAndPushView<SpinningWheelPopupController>(
        *scene.stack, SpinningWheelPopupController::LoadPrefab(),
        [](SpinningWheelPopupController& p) { p.Init("DailyTicket"); });
    // To the frame the popup has started in: its wheel composed and its pies filled.
    const bool started = popup && popup->Wheel() &&
                         scene.host.StepUntil([&] { return popup->Wheel()->Wheel()->Pies().size() == 8; }, 5);
    if (!started) {
      state.SkipWithError("the wheel popup did not open");
      break;
    }
    state.PauseTiming();
    scene.stack->Clear();
    scene.host.StepFrames(3);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PopupAppearance)->Unit(benchmark::kMillisecond);

}  // namespace
