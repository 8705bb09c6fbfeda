// Ads through the real start-up with the desktop's test ads filling. A daily puzzle replayed by a
// rewarded video on 2026-12-29: the player at level 10 with today's puzzle finished, the calendar
// offers the video, its button shows the placeholder video, the countdown runs out, the close
// gives the reward and today's board starts again; the day's count of the source is kept. The
// bottom banner at level 20: the placeholder strip on the board, none on the map, and none again
// once the player owns the removal of ads.
#include <gtest/gtest.h>

#include "app/tests/DailyGame.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "app/tests/MapSteps.hpp"
#include "framework/ads/desktop/FakeAdOverlayController.hpp"
#include "framework/dependency/Services.hpp"
#include "game/ads-notifications/PlayerVideoAdsData.hpp"
#include "game/ads-notifications/RewardedAdsManager.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/modes/daily/PlayerDailyPuzzleModel.hpp"
#include "game/modes/daily/ui/CalendarButtonController.hpp"
#include "game/modes/daily/ui/CalendarController.hpp"
#include "game/tutorials/ui/CalendarPopupTutorialController.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using namespace Mossglyphs::Testing;
using Lanternfold::Ads::FakeAdOverlayController;
using Lanternfold::Dependency::Services;
using ViewState = Lanternfold::GUIControl::UIViewController::ViewState;

// Drives ads from the player's side, with taps on the calendar, the placeholder video and the
// board, and then reads the outcome from the player's data, the ads manager and the scene. Both
// tests ask for ad fill before booting, set the player's progress directly instead of playing up
// to it, and wait in frames for whatever arrives later. The replay test goes through OpenCalendar,
// and the banner test polls BannerShown on the board, on the map and on the board again.
class Ads : public DailyGame {
 protected:
  // GoogleTest runs this even after a failed ASSERT has left the test body early, so the clock is
  // restored on that path too.
  void TearDown() override { RestoreClock(); }

  // Returns an empty reference when the button is missing or not displaying, or when the calendar
  // is not shown and ready in time; callers must check it before use.
  Engyn::Ref<CalendarController> OpenCalendar(FirstLevelDriver& driver, MapViewController& map) {
    auto button = map.GetSceneObject().GetComponentInChildren<CalendarButtonController>(true);
    if (!button || !button->IsButtonDisplaying()) return {};
    driver.TapPath(driver.PathOf(button->GetSceneObject()));
    Engyn::Ref<CalendarController> calendar = driver.WaitForShown<CalendarController>(600);
    if (!calendar || !driver.WaitUntil([&] { return calendar->Ready(); }, 300)) return {};
    // The tutorial is optional here: if none appears within 120 frames, the calendar is returned
    // as it is.
    if (auto tutorial = driver.WaitForShown<CalendarPopupTutorialController>(120)) {
      driver.TapPath(driver.PathOf(tutorial->GetSceneObject()) + "/Panel/Close");
      // The reference turns false once the popup is destroyed, so that is tested first and State()
      // is not called on a popup that has gone.
      driver.WaitUntil([&] { return !tutorial || tutorial->State() == ViewState::Hidden; }, 300);
    }
    return calendar;
  }
};

TEST_F(Ads, CalendarReplayByVideoHeadless) {
  // Has to be set before the boot, because BootHeadless copies the flag into its start-up hook;
  // changing it afterwards would not alter the fill preference.
  adFill = true;
  ASSERT_TRUE(BootHeadlessOnTheDay());
  FirstLevelDriver driver(game->Host());
  ASSERT_TRUE(driver.WaitForTitle());
  auto player = Services::Resolve<PlayerModel>();
  // Today's puzzle has to be finished before the calendar opens, since the test expects the Replay
  // state as soon as it is ready.
  player->Features.GetPlayerDailyPuzzleModel()->SaveFinishedDailyPuzzle("20261229", 1);
  Engyn::Ref<MapViewController> map = OpenMapAtLevel(driver, 10);
  ASSERT_TRUE(map);
  Engyn::Ref<CalendarController> calendar = OpenCalendar(driver, *map);
  ASSERT_TRUE(calendar);
  EXPECT_EQ(calendar->CurrentState(), CalendarController::SelectedPuzzleState::Replay);
  ASSERT_TRUE(calendar->RepeatPuzzleVisual() && calendar->RepeatPuzzleVisual()->ActiveInHierarchy())
      << "the video offered for the replay";

  auto rewarded = Services::Resolve<RewardedAdsManager>();
  // The video fills some frames after start-up, so the button is tapped only once the source
  // reports AVAILABLE.
  ASSERT_TRUE(driver.WaitUntil(
      [&] { return rewarded->RewardedAdState(AdsSource::DailyPuzzle) == AdState::AVAILABLE; }, 600))
      << "the desktop's video filled";
  auto watch = calendar->RepeatPuzzleVisual()->GetComponentInChildren<Engyn::Button>(true);
  ASSERT_TRUE(watch);
  driver.TapPath(driver.PathOf(watch->GetSceneObject()));
  Engyn::Ref<FakeAdOverlayController> overlay;
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        // Assigns the outer reference, so the overlay found by the last poll is still at hand for
        // the countdown and the close button.
        overlay = Engyn::SceneObject::FindFirstComponent<FakeAdOverlayController>();
        return static_cast<bool>(overlay);
      },
      120))
      << "FakeAdOverlay";
  ASSERT_TRUE(driver.WaitUntil([&] { return overlay->CanClose(); }, 900)) << "the countdown ran out";
  game->Host().StepFrames(2);
  driver.TapPath(driver.PathOf(overlay->CloseButton()->GetSceneObject()));
  Engyn::Ref<BoardSceneController> screen = driver.WaitForBoard();
  ASSERT_TRUE(screen) << "the replay started";
  const auto& data = player->PlayerVideoAdsData();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->AdsRewardedDailyPuzzleCounter->Amount, 1);
  // The day's allowance is 3 and this replay used 1, which leaves 2.
  EXPECT_EQ(rewarded->GetRemainingAds(AdsSource::DailyPuzzle), 2) << "1 of 3";
  // Back at IDLE, the manager has finished the reward and is not left partway through it.
  EXPECT_EQ(rewarded->State(), RewardedAdsManager::RewardState::IDLE);
}

// The desktop's placeholder banner on screen.
bool BannerShown() {
  // Counts as shown only when the object exists and is active, so a banner kept in the scene but
  // switched off reads as hidden.
  Engyn::Ref<Engyn::SceneObject> banner = Engyn::SceneObject::Find("DesktopBanner");
  return banner && banner->ActiveInHierarchy();
}

TEST_F(Ads, BannerOnLevelTwentyHeadless) {
  adFill = true;
  ASSERT_TRUE(BootHeadlessOnTheDay());
  FirstLevelDriver driver(game->Host());
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  auto player = Services::Resolve<PlayerModel>();
  player->SetHighestLevelNotCompleted(20);
  Engyn::Ref<BoardSceneController> board = driver.PlayFromTitle(*title);
  ASSERT_TRUE(board);
  ASSERT_TRUE(driver.WaitUntil(BannerShown, 600)) << "the placeholder banner under the board";

  // The map opens above the board, which stays on the stack and is returned to further down.
  Engyn::Ref<MapViewController> map = OpenMapAtLevel(driver, 20);
  ASSERT_TRUE(map);
  EXPECT_TRUE(driver.WaitUntil([] { return !BannerShown(); }, 120)) << "no banner on the map";

  // What the store's remove-ads product credits.
  QPResourcesUtils::GiveReward(*player, ResourcePool{{"no_ads", 1}}, "store", "remove_ads",
                               EconomyTracking::FromRoot());
  auto stack = Services::Resolve<Lanternfold::GUIControl::UIStackController>();
  // Takes the map off the stack to uncover the same board. The removal was credited while the map
  // was on top, so this return is where a banner could come back.
  stack->Pop();
  ASSERT_TRUE(driver.WaitUntil([&] { return board->State() == ViewState::Shown; }, 300))
      << "back on the board";
  // An absence cannot be waited for, so 300 frames pass first to give a late banner time to appear
  // before the single check.
  game->Host().StepFrames(300);
  EXPECT_FALSE(BannerShown()) << "never again";
}

}  // namespace
