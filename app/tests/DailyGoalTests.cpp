// The daily goal in the real start-up, headless, with the shipped content: a player at level 6 at
// 09:00 local (past the shipped start of 08:00) has today's goal, a won level counts toward a level goal,
// and the progress is read back by a restart on the same data folder.
#include <gtest/gtest.h>

#include <memory>

#include "app/tests/AppTest.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/utils/DateTime.hpp"
#include "framework/utils/RandomUtils.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/model/IGameSaver.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/WordData.hpp"
#include "game/progression/DailyGoalCollectionDataModel.hpp"
#include "game/progression/DailyGoalManager.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"
#include "game/progression/PlayerDailyGoalSection.hpp"
#include "game/progression/ui/DailyGoalPopupController.hpp"
#include "game/shell/ui/MainMenuController.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Mossglyphs::Testing::FirstLevelDriver;

class DailyGoal : public Mossglyphs::Testing::AppTest {};

// The device's zone chosen so that the headless game's clock reads 09:00 local now, far from the
// goal day's edges (the restart's clock starts at the same moment).
int64_t ZoneAtNine() {
  const auto utcOfDay = Lanternfold::Utils::DateTime::UtcNow().TimeOfDay();
  return 9 * 3600 - utcOfDay.Ticks() / Lanternfold::Utils::TimeSpan::TicksPerSecond;
}

TEST_F(DailyGoal, ALevelWonCountsTowardsTodaysGoal) {
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  Lanternfold::Utils::ScopedLocalOffset zone(ZoneAtNine());
  FirstLevelDriver driver(game->Host());
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  auto player = Services::Resolve<PlayerModel>();
  auto manager = Services::Resolve<DailyGoalManager>();
  ASSERT_TRUE(player && manager);
  ASSERT_TRUE(manager->Enabled()) << "the shipped table is on";
  ASSERT_EQ(manager->DailyGoalData()->DailyGoalDataModels().size(), 6u);
  EXPECT_FALSE(PlayerDailyGoalSection::Of(*player).DailyGoalProgress())
      << "a new player is below the unlock level";
  player->SetHighestLevelNotCompleted(6);
  ASSERT_TRUE(manager->IsUnlocked());

  // The first draw made the level goal (the shipped table's first): a seed whose first pick is 0.
  const auto count = static_cast<int32_t>(manager->DailyGoalData()->DailyGoalDataModels().size());
  for (int32_t seed = 0;; ++seed) {
    Lanternfold::Utils::RandomUtils::InitState(seed);
    if (Lanternfold::Utils::RandomUtils::Range(0, count) != 0) continue;
    Lanternfold::Utils::RandomUtils::InitState(seed);
    break;
  }
  ASSERT_EQ(DailyGoalManager::NowLocal().Hour(), 9);
  ASSERT_TRUE(PlayerDailyGoalSection::Of(*player).StartNewDailyGoal());
  const auto goal = PlayerDailyGoalSection::Of(*player).DailyGoalProgress();
  ASSERT_EQ(goal->CurrentDailyGoal()->Type, DailyGoalType::COMPLETE_LEVEL);
  ASSERT_TRUE(goal->DailyGoalInProgress());
  const int32_t goalId = goal->CurrentDailyGoalId();

  Engyn::Ref<BoardSceneController> screen = driver.PlayFromTitle(*title);
  ASSERT_TRUE(screen);
  std::shared_ptr<BaseBoardController> board = screen->BaseBoardController();
  ASSERT_TRUE(board && board->Model().Level());
  ASSERT_EQ(board->Model().Level()->Level(), 6);
  // The board's first meeting with the unlocked goals shows the unlock popup: got it.
  auto stack = Services::Resolve<Lanternfold::GUIControl::UIStackController>();
  ASSERT_TRUE(driver.WaitUntil([&] { return stack->IsTop<DailyGoalPopupController>(); }, 300));
  auto unlock = Engyn::RefCast<DailyGoalPopupController>(stack->Top()->Controller);
  EXPECT_EQ(unlock->State(), ProgressState::UNLOCK);
  EXPECT_FALSE(PlayerDailyGoalSection::Of(*player).ShouldShowDailyGoalUnlockPopup) << "once";
  driver.WaitUntil([] { return false; }, 120);  // the board's start blocks taps a moment
  driver.TapObject(unlock->GetSceneObject().GetTransform().Find("Panel/GotIt")->GetSceneObject());
  ASSERT_TRUE(driver.WaitUntil([&] { return !stack->IsTop<DailyGoalPopupController>(); }, 300));
  const auto traced = driver.TraceRemainingWords(*screen);
  ASSERT_EQ(traced.Failed, "") << "a word did not count";
  ASSERT_TRUE(driver.WaitForEndPopup());
  EXPECT_EQ(player->HighestLevelNotCompleted(), 7);
  EXPECT_EQ(goal->CurrentPlayerProgress(), 1) << "the won level counted";
  EXPECT_TRUE(goal->DailyGoalInProgress()) << "one of three";

  // Saved, then read by a restart on the same data folder.
  Services::Resolve<IGameSaver>()->SaveGame();
  board.reset();
  screen = {};
  title = {};
  player.reset();
  game.reset();
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  auto restarted = PlayerDailyGoalSection::Of(*Services::Resolve<PlayerModel>()).DailyGoalProgress();
  ASSERT_TRUE(restarted);
  EXPECT_EQ(restarted->CurrentDailyGoalId(), goalId);
  EXPECT_EQ(restarted->CurrentPlayerProgress(), 1);
  EXPECT_TRUE(restarted->DailyGoalInProgress());
}

}  // namespace
