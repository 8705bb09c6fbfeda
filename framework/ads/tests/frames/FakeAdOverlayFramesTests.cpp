// The desktop's placeholder video screen drawn off-screen, mid-countdown and once it may be
// closed: fake-ad-overlay.png (540 x 960) and fake-ad-overlay-done.png, and the tall phone's.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "framework/ads/AdsTypes.hpp"
#include "framework/ads/desktop/FakeAdOverlayController.hpp"
#include "framework/gui/GuiTypes.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/controls/ControlsTypes.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace Lanternfold::Ads {
namespace {

// The parameter is the screen's width and height in pixels.
class FakeAdOverlayFrames : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(FakeAdOverlayFrames, ThePlaceholderVideoScreen) {
  // Static, so both sizes share one registry and the types are registered once.
  static Engyn::TypeRegistry registry;
  static bool registered = [] {
    Engyn::RegisterUiTypes(registry);
    Engyn::RegisterEventsTypes(registry);
    Engyn::RegisterControlsTypes(registry);
    GUIControl::RegisterGuiTypes(registry);
    RegisterAdsTypes(registry);
    return true;
  }();
  (void)registered;
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "the review fonts are not installed";
  const auto [w, h] = GetParam();
  // The headless screen and the off-screen window get the same size, so the pixels captured below
  // match the screen's coordinates.
  Engyn::HeadlessHost host{Engyn::HeadlessOptions{.screen = {w, h}}};
  Engyn::SdlHost sdl{host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(w, h)};
  Engyn::Resources::SetRoot(std::filesystem::path(MG_SOURCE_DIR) / "content" / Engyn::Resources::FolderName);
  try {  // names the file and the field when the template does not load
    (void)Engyn::Resources::LoadOrThrow(FakeAdOverlayController::TemplateName, Engyn::AssetKind::Template);
  } catch (const std::exception& e) {
    // Records the failure and goes on; if the overlay then cannot be pushed, the ASSERT after the
    // push ends the test.
    ADD_FAILURE() << e.what();
  }
  auto overlay =
      FakeAdOverlayController::Push(FakeAdOverlayController::Kind::RewardedVideo, "board_button", 5);
  ASSERT_TRUE(overlay);
  // 1.2 s into the five-second video 3.8 s are left, shown rounded up as 4.
  host.Step(1.2);
  EXPECT_EQ(overlay->CountdownText()->Text(), "Reward in 4");
  // The 540-wide frame keeps the plain name; the tall one becomes "fake-ad-overlay-1080x2340".
  const std::string size = w == 540 ? "" : "-" + std::to_string(w) + "x" + std::to_string(h);
  EXPECT_FALSE(Engyn::WriteReviewFrame(sdl, host, "fake-ad-overlay" + size).empty());
  // The backdrop is the deep moss, the countdown amber.
  Engyn::Ref<Engyn::Texture2D> shot = sdl.Capture();
  ASSERT_TRUE(shot);
  // A pixel near the corner is clear of the texts and shows the backdrop alone. Its red and green
  // are checked, its blue is not.
  const Engyn::Color32 corner = shot->GetPixel32(4, 4);
  EXPECT_EQ(corner.r, 0x1B);
  EXPECT_EQ(corner.g, 0x2A);
  // Forty frames of 0.1 s add 4 s, which makes 5.2 s and ends the countdown.
  host.StepFrames(40, 0.1);
  EXPECT_TRUE(overlay->CloseButton()->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(Engyn::WriteReviewFrame(sdl, host, "fake-ad-overlay-done" + size).empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, FakeAdOverlayFrames,
                         testing::Values(std::pair{540, 960}, std::pair{1080, 2340}));

}  // namespace
}  // namespace Lanternfold::Ads
