// The piggy bank's popup headless: its appearance (made from its template, pushed and stepped to
// its start: the shipped bank's skeleton loaded, the stamp row built, the parts told; goal 5 ms),
// and one frame while a stamp stamps down (its sequence and the popup's world; goal 0.2 ms).
#include <benchmark/benchmark.h>

#include "game/store/tests/PiggyBankUiSupport.hpp"

namespace {

// The screen tests' fixture, built outside a test run: every fourth bank free, two emptied.
struct Scene : PiggyUiTest::PiggyFixture {
  Scene() {
    Begin(PiggyUiTest::Globals(4), R"({"piggy_bank": {"last_banks_emptied_amount": 2}})");
    manager->FillBank(400);
  }
  void TestBody() override {}
};

void BM_PiggyBankPopupAppearance(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    auto popup = UIStackControllerExtension::InstantiateAndPushView<PiggyBankPopupController>(
        *scene.stack, PiggyBankPopupController::LoadPrefab(),
        [](PiggyBankPopupController& p) { p.Init("button_saga_map"); });
    const bool started =
        popup &&
        scene.host.StepUntil(
            [&] { return popup->Loaded() && popup->View().FreeController->Components().size() == 4; }, 5);
    if (!started) {
      state.SkipWithError("the bank's popup did not open");
      break;
    }
    state.PauseTiming();
    scene.stack->Clear();
    scene.host.StepFrames(3);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PiggyBankPopupAppearance)->Unit(benchmark::kMillisecond);

void BM_StampFrame(benchmark::State& state) {
  Scene scene;
  auto popup = scene.Open();
  if (!popup || popup->View().FreeController->Components().size() != 4) {
    state.SkipWithError("no bank popup");
    return;
  }
  const auto& slot = popup->View().FreeController->Components()[2];
  for (auto _ : state) {
    if (!slot->StampSequence() || !slot->StampSequence()->IsActive()) {
      state.PauseTiming();
      slot->PlayStampAnimation();
      state.ResumeTiming();
    }
    scene.host.Step();
  }
}
BENCHMARK(BM_StampFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
