// The calendar's test screen drawn off-screen for a person to look at: December 2026 on the 29th
// (today, selected), two days finished, the month chests with their bubble and the sticker list.
// The file goes to the test's folder under frames/; its path is printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/locale/Localization.hpp"
#include "game/map/tests/DailyTestSupport.hpp"
#include "game/map/ui/CalendarViewFiller.hpp"
#include "game/map/ui/MonthRewardBarController.hpp"
#include "game/map/ui/StickersScrollList.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/StickersModelCollection.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

namespace fs = std::filesystem;

template <int Width, int Height>
struct CalendarFrameOf : ScreenTest::ScreenFixture {
  DailyTest::DailyWorld world;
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

template <int Width, int Height>
void CalendarFrameOf<Width, Height>::Draw(const std::string& name) {
  world.SetPuzzles(2026, 12, 1, 31);
  PlayerDailyPuzzleModel::FinishedMap records;
  for (const auto& [id, stars] : {std::pair<std::string, int>{"20261222", 3}, {"20261227", 2}})
    records[id] = std::make_shared<FinishedDailyPuzzleModel>(id, stars, true, false, true);
  world.Model(R"({"daily_puzzle_progression":{"daily_month":12,"reward_claimed":[]}})", std::move(records));
  QPResourcesUtils::SetResource(*world.player, QPResourcesUtils::ResourceType::STAR, 7);
  for (const auto& [id, name] : {std::pair<std::string, std::string>{"fern", "Fern"},
                                 {"moth", "Moth"},
                                 {"snail", "Snail"},
                                 {"acorn", "Acorn"}})
    localization->GetLocalization()->Set("curiosity_" + id + "_title", name);
  extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
    c.Bind<PlayerModel>().ToInstance(world.player);
    c.Bind<GameModel>().ToInstance(world.game);
  };
  StartRoot();

  const std::string path = std::string(MG_TEST_DATA_DIR) + "/CalendarTestScreen.tpl.json";
  auto screen = Engyn::Instantiate(Engyn::DataFiles::ReadTemplate(Engyn::detail::ReadWholeFile(path), path));
  StickersModelCollection stickers(*DailyTest::Json(R"({"stickers_v2": {"stickers": [
      {"id": "fern", "cost": 5, "reward": {"gold": 10}, "texture": "fern"},
      {"id": "moth", "cost": 10, "reward": {"gold": 20}, "texture": "moth"},
      {"id": "snail", "cost": 20, "reward": {"gold": 30}, "texture": "snail"},
      {"id": "acorn", "cost": 30, "reward": {"gold": 40}, "texture": "acorn"}]}})"));
  screen->GetComponentInChildren<StickersScrollList>(true)->Parameters().Init(stickers, *world.player);
  screen->GetComponentInChildren<CalendarViewFiller>(true)->DisplayMonth(12, 2026);
  screen->GetComponentInChildren<MonthRewardBarController>(true)->Init();
  host.StepFrames(10);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, name);
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

}  // namespace
