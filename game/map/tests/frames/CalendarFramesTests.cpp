// The calendar's test screen drawn off-screen for a person to look at: December 2026 on the 29th
// (today, selected), two days finished, the month chests with their bubble and the sticker list.
// The file goes to the test's folder under frames/; its path is printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/gui/UIStackController.hpp"
#include "framework/locale/Localization.hpp"
#include "game/map/tests/DailyTestSupport.hpp"
#include "game/map/ui/MonthRewardBarController.hpp"
#include "game/map/ui/StickersScrollList.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/StickersModelCollection.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/modes/daily/ui/CalendarController.hpp"
#include "game/modes/daily/ui/CalendarViewFiller.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

namespace fs = std::filesystem;

// The window's size is a template argument because gtest makes the fixture without arguments, and
// the window is already made while the fixture is constructed; each size thus gets a type of its
// own.
template <int Width, int Height>
struct CalendarFrameOf : ScreenTest::ScreenFixture {
  DailyTest::DailyWorld world;
  // The host belongs to the base, so it exists before this member is made and outlives it.
  Engyn::SdlHost sdl{host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(Width, Height)};

  // The test screen as described above, drawn into frames/<name>.png.
  void Draw(const std::string& name);
};
using CalendarFrame = CalendarFrameOf<540, 960>;
using TallCalendarFrame = CalendarFrameOf<1080, 2340>;

TEST_F(CalendarFrame, DecemberWithTwoDaysFinished) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  Draw("calendar-month");
}

TEST_F(TallCalendarFrame, DecemberOnATallPhone) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  Draw("calendar-month-tall");
}

// Defined below the tests that call it, which a member of a template allows as long as the
// definition stays in this file. It sets the models first, then the bindings, then starts the
// root, and only then makes the screen.
template <int Width, int Height>
void CalendarFrameOf<Width, Height>::Draw(const std::string& name) {
  world.SetPuzzles(2026, 12, 1, 31);
  PlayerDailyPuzzleModel::FinishedMap records;
  // A record is kept under its day's id, year, month and day run together, and carries the same id
  // inside. The first pair spells out its type so that the list's type can be deduced; the second
  // is converted to it.
  for (const auto& [id, stars] : {std::pair<std::string, int>{"20261222", 3}, {"20261227", 2}})
    records[id] = std::make_shared<FinishedDailyPuzzleModel>(id, stars, true, false, true);
  // No month chest is claimed yet. The records are moved in, so the map is not to be read
  // afterwards.
  world.Model(R"({"daily_puzzle_progression":{"daily_month":12,"reward_claimed":[]}})", std::move(records));
  QPResourcesUtils::SetResource(*world.player, QPResourcesUtils::ResourceType::STAR, 7);
  // Without these names the labels would show the bare keys, such as curiosity_fern_title.
  for (const auto& [id, name] : {std::pair<std::string, std::string>{"fern", "Fern"},
                                 {"moth", "Moth"},
                                 {"snail", "Snail"},
                                 {"acorn", "Acorn"}})
    localization->GetLocalization()->Set("curiosity_" + id + "_title", name);
  extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) { world.Bind(c); };
  StartRoot();

  const std::string path = std::string(MG_TEST_DATA_DIR) + "/CalendarTestScreen.tpl.json";
  auto screen = Engyn::Instantiate(Engyn::DataFiles::ReadTemplate(Engyn::detail::ReadWholeFile(path), path));
  StickersModelCollection stickers(*DailyTest::Json(R"({"stickers_v2": {"stickers": [
      {"id": "fern", "cost": 5, "reward": {"gold": 10}, "texture": "fern"},
      {"id": "moth", "cost": 10, "reward": {"gold": 20}, "texture": "moth"},
      {"id": "snail", "cost": 20, "reward": {"gold": 30}, "texture": "snail"},
      {"id": "acorn", "cost": 30, "reward": {"gold": 40}, "texture": "acorn"}]}})"));
  // The test screen's parts are filled by hand here, before the first frame.
  screen->GetComponentInChildren<StickersScrollList>(true)->Parameters().Init(stickers, *world.player);
  // Month first, then year, the other way round from SetPuzzles above.
  screen->GetComponentInChildren<CalendarViewFiller>(true)->DisplayMonth(12, 2026);
  screen->GetComponentInChildren<MonthRewardBarController>(true)->Init();
  host.StepFrames(10);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, name);
  // An empty path means that no frame was written. ASSERT leaves only Draw, not the test that
  // called it, so a test adding steps after Draw has to check for a fatal failure itself.
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

// The shipped calendar screen pushed as the map pushes it, on December 29th 2026 (today, selected,
// its puzzle to play), two days finished and the month chests; the shipped prices.
template <int Width, int Height>
struct CalendarScreenFrameOf : ScreenTest::ScreenFixture {
  DailyTest::DailyWorld world;
  Engyn::SdlHost sdl{host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(Width, Height)};

  // Unlike the drawing above, nothing on the screen is filled by hand: it is the shipped template,
  // pushed through the stack controller, and takes its data from the bindings.
  void Draw(const std::string& name) {
    world.SetPuzzles(2026, 12, 1, 31);
    PlayerDailyPuzzleModel::FinishedMap records;
    for (const auto& [id, stars] : {std::pair<std::string, int>{"20261222", 3}, {"20261227", 2}})
      records[id] = std::make_shared<FinishedDailyPuzzleModel>(id, stars, true, false, true);
    world.Model(R"({"daily_puzzle_progression":{"daily_month":12,"reward_claimed":[]}})", std::move(records));
    // The calendar's tutorial popup counts as already seen, so that it does not come up over the
    // screen.
    world.player->TutorialPopupsHistory()->VisitPopup("id_calendar_tutorial_popup");
    QPResourcesUtils::SetResource(*world.player, QPResourcesUtils::ResourceType::STAR, 7);
    using namespace Lanternfold::Attributes;
    world.Configure();
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      world.Bind(c);
      // The screen can ask for the stack controller, so the fixture's own is bound beside what the
      // world binds; it is looked up on request, and the pointer shares the owner's lifetime.
      c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) {
            return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
          });
    };
    StartRoot();
    auto calendar = UIStackControllerExtension::InstantiateAndPushView<CalendarController>(
        *stack, CalendarController::LoadPrefab());
    ASSERT_TRUE(calendar);
    host.StepFrames(60);
    const std::string file = Engyn::WriteReviewFrame(sdl, host, name);
    ASSERT_FALSE(file.empty());
    EXPECT_GT(fs::file_size(file), 1000u) << file;
  }
};
using CalendarScreenFrame = CalendarScreenFrameOf<540, 960>;
using TallCalendarScreenFrame = CalendarScreenFrameOf<1080, 2340>;

TEST_F(CalendarScreenFrame, TodaySelectedWithItsPuzzleToPlay) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  Draw("calendar");
}

TEST_F(TallCalendarScreenFrame, TodaySelectedOnATallPhone) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  Draw("calendar-tall");
}

}  // namespace
