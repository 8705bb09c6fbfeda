// The review frame of a rewarded video bought from the calendar: the desktop's placeholder video
// mid-countdown over the shipped calendar screen on December 29th 2026, on a phone. The file goes
// to the test's folder; its path is printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/ads/AdsTypes.hpp"
#include "framework/ads/desktop/FakeAdOverlayController.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/map/tests/DailyTestSupport.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/modes/daily/ui/CalendarController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

namespace fs = std::filesystem;
using Lanternfold::Ads::FakeAdOverlayController;

// The base fixture is built first, so its host already has an engine when sdl is initialised from
// it. The screen is 540 by 960, a portrait phone shape, and is drawn offscreen.
struct FakeAdFrame : ScreenTest::ScreenFixture {
  DailyTest::DailyWorld world;
  Engyn::SdlHost sdl{host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(540, 960)};
};

TEST_F(FakeAdFrame, ThePlaceholderVideoOverTheCalendar) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  // Both statics outlive a single run: the comma expression registers the advert types once per
  // process, so repeating the test in the same process doesn't register them again.
  static Engyn::TypeRegistry registry;
  static bool registered = (Lanternfold::Ads::RegisterAdsTypes(registry), true);
  (void)registered;
  world.SetPuzzles(2026, 12, 1, 31);
  PlayerDailyPuzzleModel::FinishedMap records;
  // The map key and the id inside the record are the same day, 20261229, so the calendar opens
  // with a finished puzzle on that date.
  records["20261229"] = std::make_shared<FinishedDailyPuzzleModel>("20261229", 1, true, false, true);
  world.Model(R"({"daily_puzzle_progression":{"daily_month":12,"reward_claimed":[]}})", std::move(records));
  world.player->TutorialPopupsHistory()->VisitPopup("id_calendar_tutorial_popup");
  using namespace Lanternfold::Attributes;
  world.Configure();
  // Set before StartRoot, as in PopupOverMapFrames, so that the daily world and this stack are
  // among the root's bindings.
  extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
    world.Bind(c);
    c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
        [this](Lanternfold::Dependency::IResolutionContainer&) {
          // The aliasing constructor shares ownership with the stack's owner while pointing at the
          // controller, so no second owner can delete it.
          return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
        });
  };
  StartRoot();
  auto calendar = UIStackControllerExtension::InstantiateAndPushView<CalendarController>(
      *stack, CalendarController::LoadPrefab());
  ASSERT_TRUE(calendar);
  host.StepFrames(60);
  auto overlay =
      FakeAdOverlayController::Push(FakeAdOverlayController::Kind::RewardedVideo, "daily_puzzle", 5.f);
  ASSERT_TRUE(overlay) << "the FakeAdOverlay template";
  // Sixty more frames bring the overlay into its countdown before the capture.
  host.StepFrames(60);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "fake-ad");
  ASSERT_FALSE(file.empty());
  // The picture isn't compared with a reference; more than 1000 bytes only shows that an image was
  // written, and the path is printed on failure.
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

}  // namespace
