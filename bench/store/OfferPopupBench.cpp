// The offer popup headless: its appearance (made from its template, pushed and stepped to the
// frame its buyer has shown the running offer: visuals, icon, rewards and countdown; goal 5 ms).
#include <benchmark/benchmark.h>

#include "game/store/tests/TimedOfferSupport.hpp"
#include "game/store/ui/TimedOfferPopup.hpp"

namespace {

// The screen tests' fixture with the offer manager, built outside a test run.
struct Scene : TimedOfferTest::OfferFixture {
  Scene() { StartOffers(); }
  void TestBody() override {}
};

void BM_OfferPopupAppearance(benchmark::State& state) {
  Scene scene;
  if (!scene.manager->HasRunningOffer()) {
    state.SkipWithError("no offer runs");
    return;
  }
  for (auto _ : state) {
    auto popup = UIStackControllerExtension::InstantiateAndPushView<StorePopupController>(
        *scene.stack, StorePopupController::LoadOfferPrefab(),
        [](StorePopupController& p) { p.Init(StorePopupController::ShopOpeningSource::TIMED_OFFER_POPUP); });
    auto buyer = popup ? popup->GetSceneObject().GetComponentInChildren<TimedOfferPopup>(true) : nullptr;
    const bool shown = buyer && scene.host.StepUntil([&] { return buyer && buyer->TimedOffer(); }, 5);
    if (!shown) {
      state.SkipWithError("the offer popup did not show its offer");
      break;
    }
    state.PauseTiming();
    scene.stack->Clear();
    scene.host.StepFrames(3);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OfferPopupAppearance)->Unit(benchmark::kMillisecond);

}  // namespace
