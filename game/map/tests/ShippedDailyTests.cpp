// The shipped daily content: a puzzle for every day of its range (and none outside it), and the
// daily puzzle's screens' templates read as the game reads them.
#include <gtest/gtest.h>

#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/io/FileUtils.hpp"
#include "game/map/tests/DailyTestSupport.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/modes/daily/ui/CalendarButtonController.hpp"
#include "game/modes/daily/ui/CalendarButtonSpawner.hpp"
#include "game/modes/daily/ui/CalendarController.hpp"
#include "game/modes/daily/ui/DailyPuzzleEndLevelPopupController.hpp"
#include "game/shell/ui/GameTypeButtonVisualsController.hpp"
#include "game/shell/ui/StarWidget.hpp"
#include "game/tutorials/ui/CalendarPopupTutorialController.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

namespace {

using Lanternfold::Utils::DateTime;

// Taken from the source tree through the build's macro, so the test reads the shipped files
// themselves, whatever directory it is run from.
const std::string kResources = std::string(MG_SOURCE_DIR) + "/content/Resources";

Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> ReadJson(const std::string& path) {
  return Lanternfold::Attributes::JsonAttrParser().ParseString(Lanternfold::IO::FileUtils::ReadAllText(path));
}

// The config section and the English levels are both the shipped ones; a day passes only when the
// world built from the two yields a puzzle for it.
TEST(ShippedDaily, EveryDayFromDecember2026ToTheEndOf2028HasAPuzzleAndNoneOutside) {
  auto shipped = ReadJson(kResources + "/game.json")->AsDic();
  // DailyWorld takes its section as text, so the parsed part is written back to JSON rather than
  // handed over as a dictionary.
  const std::string section = Lanternfold::Attributes::JsonAttrSerializer().SerializeString(
      shipped->Get("config")->AsDic()->Get("daily_puzzles_v2"));
  DailyTest::DailyWorld world(2026, 12, 29, 12, section);
  world.levels->HandleTab(LevelManager::LevelType::DAILY,
                          *LevelManager::TabContent(ReadJson(
                              LevelManager::GetBundleDataPath("en", "daily_puzzles", true, kResources))));
  int days = 0;
  // The ids of days without a puzzle are gathered instead of failing at the first, so one run
  // shows every gap.
  std::string missing;
  // The end day is left out: the last day asked for is December 29th 2028. The loop stops only on
  // equality, so the start has to lie before the end and the step has to stay at one day, or it
  // would run past it.
  for (DateTime day(2026, 12, 1); !(day == DateTime(2028, 12, 30)); day = day.AddDays(1), ++days)
    if (!world.collection->GetPuzzleForDay(day)) missing += DateUtils::DateId(day) + " ";
  EXPECT_EQ(missing, "");
  // 31 days of December 2026, 365 of 2027 and 364 of 2028 (a leap year's 366 less December 30th
  // and 31st) make 760. The count shows that the loop ran over the whole range, since an empty one
  // would also leave nothing missing.
  EXPECT_EQ(days, 760);
  // The nearest day on each side of the range: one too many shipped at either end would show here.
  EXPECT_FALSE(world.collection->GetPuzzleForDay(DateTime(2026, 11, 30)));
  EXPECT_FALSE(world.collection->GetPuzzleForDay(DateTime(2028, 12, 30)));
  auto today = world.collection->GetPuzzleForDay(DateTime(2026, 12, 29));
  ASSERT_TRUE(today && today->LevelModel());
  EXPECT_EQ(today->LevelModel()->Letters().size(), 6u) << "today's puzzle has its six letters";
}

struct ShippedDailyScreens : ScreenTest::ScreenFixture {};

TEST_F(ShippedDailyScreens, TheDailyTemplatesLoadWithTheirParts) {
  auto calendar = CalendarController::LoadPrefab();
  ASSERT_TRUE(calendar);
  EXPECT_TRUE(calendar->Filler());
  EXPECT_TRUE(calendar->MonthRewardBar());
  EXPECT_TRUE(calendar->Cost());
  // ASSERT is kept for parts that later lines read through; the others use EXPECT, so one missing
  // part does not hide the rest.
  ASSERT_TRUE(calendar->TopBarController());
  // The bar is the shared template, cloned when the screen wakes.
  auto copy = Engyn::Instantiate(Engyn::Ref<CalendarController>(calendar));
  EXPECT_TRUE(copy->TopBarController()->TopBarView());
  EXPECT_TRUE(copy->TopBarController()->TopBarView()->Elements.CalendarStarsButton);
  Engyn::Destroy(&copy->GetSceneObject());
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(calendar->Star(i)) << i;
  EXPECT_TRUE(CalendarPopupTutorialController::LoadPrefab());
  auto popup = Engyn::Resources::Load<DailyPuzzleEndLevelPopupController>("DailyPuzzleEndLevelPopup");
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->AchievedStars());
  EXPECT_TRUE(popup->Rewards());
  EXPECT_TRUE(popup->NextButton());
  EXPECT_TRUE(Engyn::Resources::Load<StarWidget>("Shell/StarWidget"));
  EXPECT_TRUE(Engyn::Resources::Load<Engyn::SceneObject>("Shell/Toast"));
  auto button = Engyn::Resources::Load<CalendarButtonController>("Map/CalendarButton");
  ASSERT_TRUE(button);
  auto visuals = button->GetComponent<GameTypeButtonVisualsController>();
  ASSERT_TRUE(visuals) << "the button's looks";
  EXPECT_TRUE(visuals->Button());
  EXPECT_TRUE(visuals->ButtonImage());
  auto map = Engyn::Resources::Load<Engyn::SceneObject>("MapViewController");
  ASSERT_TRUE(map);
  EXPECT_TRUE(map->GetComponentInChildren<CalendarButtonController>(true)) << "the map's daily button";
  auto title = Engyn::Resources::Load<Engyn::SceneObject>("GUI_MainMenu");
  ASSERT_TRUE(title);
  EXPECT_TRUE(title->GetComponentInChildren<CalendarButtonSpawner>(true)) << "the title's daily button";
}

}  // namespace
