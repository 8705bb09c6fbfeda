// The desktop's placeholder video screen: one frame of the engine while its countdown runs, and
// the frame whose countdown label changes (the worst). The managers' own work per network event:
// an interstitial's load, ready, show, on screen and close, each tracked.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "framework/ads/AdsTypes.hpp"
#include "framework/ads/LanternfoldAdsManager.hpp"
#include "framework/ads/desktop/FakeAdOverlayController.hpp"
#include "framework/ads/testing/ScriptedMediationNetwork.hpp"
#include "framework/ads/testing/ScriptedSurveyNetwork.hpp"
#include "framework/gui/GuiTypes.hpp"
#include "framework/login/LocalUser.hpp"
#include "framework/network/FakeUserService.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/controls/ControlsTypes.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::Ads;

// The benchmark library may call a case several times while it settles the iteration count. The
// static flag's initialiser runs once, so later calls register nothing again, and the static
// registry outlives every host.
void RegisterTypes() {
  static Engyn::TypeRegistry registry;
  static bool done = [] {
    Engyn::RegisterUiTypes(registry);
    Engyn::RegisterEventsTypes(registry);
    Engyn::RegisterControlsTypes(registry);
    GUIControl::RegisterGuiTypes(registry);
    RegisterAdsTypes(registry);
    return true;
  }();
  (void)done;
}

// Shared body of both overlay cases. Each iteration times one host step, plus a Begin whenever the
// countdown is set again.
void OverlayFrame(benchmark::State& state, bool labelChanges) {
  RegisterTypes();
  Engyn::HeadlessHost host{Engyn::HeadlessOptions{.screen = {1080, 1920}}};
  Engyn::Resources::SetRoot(std::filesystem::path(MG_SOURCE_DIR) / "content" / Engyn::Resources::FolderName);
  auto overlay =
      FakeAdOverlayController::Push(FakeAdOverlayController::Kind::RewardedVideo, "board_button", 5);
  // Without the template there is no overlay to call, so the case ends with an error before the
  // loop.
  if (!overlay) {
    state.SkipWithError("the FakeAdOverlay template did not load");
    return;
  }
  // These first frames run before the loop and stay out of the timing.
  host.StepFrames(3);
  float left = 5;
  for (auto _ : state) {
    // Just above a whole second, so the step crosses it and the label is laid out again.
    if (labelChanges) {
      // For example 4.01 less the 0.02 step leaves 3.99, which crosses 4. The step has to be
      // longer than the 0.01 excess. Begin runs in every iteration here, so its cost is part of
      // this case's figure.
      left = left <= 1.01f ? 5.01f : left - 1.f;
      overlay->Begin(FakeAdOverlayController::Kind::RewardedVideo, "board_button", left);
      host.Step(0.02);
    } else {
      // Restarting with half a second left keeps the countdown from running out. From 5 down to
      // 0.5 at 60 frames a second is about 270 frames, so the cost of Begin is spread thin.
      if (overlay->Remaining() < 0.5f)
        overlay->Begin(FakeAdOverlayController::Kind::RewardedVideo, "board_button", 5);
      host.Step(1.0 / 60.0);
    }
  }
}
void BM_OverlayFrameCountingDown(benchmark::State& state) {
  OverlayFrame(state, false);
}
void BM_OverlayFrameWhoseCountdownChanges(benchmark::State& state) {
  OverlayFrame(state, true);
}
BENCHMARK(BM_OverlayFrameCountingDown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverlayFrameWhoseCountdownChanges)->Unit(benchmark::kMicrosecond);

// The scripted network raises its events when called, so an iteration holds the managers' work and
// the fakes' recording, with no waiting on a real network.
void BM_ManagerWorkPerNetworkEvent(benchmark::State& state) {
  auto mediation = std::make_shared<Ads::Testing::ScriptedMediationNetwork>();
  auto survey = std::make_shared<Ads::Testing::ScriptedSurveyNetwork>();
  auto tracker = std::make_shared<ServerSync::FakeEventTracker>();
  auto users = std::make_shared<Login::FakeUserService>(7);
  users->Local = std::make_shared<Login::LocalUser>();
  LanternfoldAdsManager ads(mediation, survey, nullptr, 30.f);
  ads.IronSourceAppKey = "key";
  ads.TapResearchAppKey = "key";
  ads.SetUserService(users);
  ads.SetEventTracker(tracker);
  ads.Interstitials().SetEnable(true);
  // Keys, user service, tracker and the interstitial switch are all set before this call.
  ads.Enable();
  for (auto _ : state) {
    // One full cycle in the order a network would give it; each network event answers the request
    // before it.
    ads.Interstitials().Load("level_start");
    mediation->InterstitialReady();
    ads.Interstitials().Show("level_start");
    mediation->InterstitialShowSucceeded();
    mediation->InterstitialClosed();
    // The fakes record what they receive. Emptying both lists each time keeps them from growing
    // with the iteration count.
    tracker->Events.clear();
    mediation->Calls.clear();
  }
  // Five steps per iteration, from load to close. The rate flag gives steps per second and the
  // inversion turns that into seconds per step: an iteration of 10 µs shows as 2 µs.
  state.counters["per_event"] =
      benchmark::Counter(5, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ManagerWorkPerNetworkEvent);

}  // namespace
