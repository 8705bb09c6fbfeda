// The cross-promotion campaign: reading a login's campaign of 50 banners, and the popup's frames
// while its list of 10 banners scrolls from top to bottom and back, impressions tracked in them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/FrameStats.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/gui/CrossPromoPopupController.hpp"
#include "framework/gui/tests/CrossPromoTestSupport.hpp"
#include "framework/marketing/CrossPromotionData.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Screen.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::CrossPromotion;

// Shared by the frame run and its row in PrintTargets, so that the two names cannot drift apart.
constexpr const char* kPopupScroll = "popup list of 10 banners scrolling";

// Builds the login document as text. Each banner has its own id, store id, background and icon,
// while the button image is the same for all of them.
std::string Campaign(int banners) {
  std::string list;
  for (int i = 0; i < banners; ++i) {
    const std::string n = std::to_string(i);
    list += (i ? "," : "") + std::string(R"({"id": )") + n + R"(, "store_id": "com.maker.game)" + n +
            R"(", "app_id": "com.maker.game)" + n + R"(", "button": "https://cdn.example/xpromo/button.png",
            "background": "https://cdn.example/xpromo/bg)" +
            n + R"(.png", "icon": "https://cdn.example/xpromo/icon)" + n + R"(.png", "game": "Game )" + n +
            R"(", "ribbon": true})";
  }
  // The closing "]}}" ends the banner list, the xpromo object and the document, in that order.
  return R"({"server_time": 1, "xpromo": {"id": "bench", "icon_src": "https://cdn.example/xpromo/icon.png",
    "popup_title": "https://cdn.example/xpromo/title.png", "aspect_ratio": 2.4, "popup_height_factor": 2.2,
    "popup_freq": 86400, "popup_timeout": 30, "track_timeout": 5, "show_popup": true, "show_icon": true,
    "check_apps": ["a", "b"], "banners": [)" +
         list + "]}}";
}

void BM_ReadCampaign50(benchmark::State& state) {
  // The text is parsed once, outside the loop, so the timing covers only the step from attributes
  // to campaign data.
  const auto document = Attributes::JsonAttrParser().ParseString(Campaign(50));
  for (auto _ : state) {
    auto data = CrossPromotionData::FromAttr(document);
    benchmark::DoNotOptimize(data);
  }
}
BENCHMARK(BM_ReadCampaign50)->Unit(benchmark::kMicrosecond);

void BM_PopupScroll10(benchmark::State& state) {
  for (auto _ : state) {
    // Declared first and therefore destroyed last, so the host outlives the manager and the popup
    // made below.
    Engyn::HeadlessHost host{Engyn::HeadlessOptions{.collectLog = false}};
    Engyn::Screen::SetResolution(960, 640);
    Tests::ReadyManager m(10);
    auto popup = Tests::MakePopup<CrossPromoPopupController>();
    popup->Init(m.manager, [] {});
    // Two frames pass before the run starts, which keeps the popup's first frames out of the
    // scroll figures.
    host.StepFrames(2);
    {
      // The inner block ends the run before the popup is closed, so teardown is not part of it.
      Bench::FrameRun run(kPopupScroll);
      for (int i = 0; i <= 120; ++i) {
        // Goes from 1 down to 0 and back over 121 frames: i = 0 gives 1, 30 gives 0.5, 60 gives 0,
        // 90 gives 0.5 and 120 gives 1 again.
        const float p = i <= 60 ? 1.f - static_cast<float>(i) / 60.f : static_cast<float>(i - 60) / 60.f;
        popup->ScrollArea()->SetVerticalNormalizedPosition(p);
        // The position is set outside the callable, so the measured frame holds only the host's
        // step.
        run.Frame([&host] { host.Step(); });
      }
    }
    state.counters["impressions"] = static_cast<double>(m.tracker->Count("cross.banner_impressed"));
    popup->OnClose();
    // The scene object is destroyed while the host is still alive; the next pass makes its own
    // host and popup.
    Engyn::Destroy(Engyn::Ref<Engyn::SceneObject>(&popup->GetSceneObject()));
  }
}
// One iteration is one full scroll, and the five repetitions show the spread. The library's own
// time also includes making the host and popup, so the frame figures are the ones to read for
// scrolling.
BENCHMARK(BM_PopupScroll10)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

void PrintTargets() {
  Bench::PrintFrameTargets({{kPopupScroll, {0.5, 2.0, 2.0, false}}});
}

}  // namespace

// A main of its own takes the place of the library's macro so that PrintTargets can be passed
// along.
int main(int argc, char** argv) {
  return Bench::RunWithTargets(argc, argv, PrintTargets);
}
