// The achievements from the title, headless, with the shipped content: past the early levels the
// title's side button counts the goal waiting for its claim; pressed, it opens the achievements
// screen, where the claim pays the goal's reward into the wallet.
#include <gtest/gtest.h>

#include <memory>

#include "app/tests/AppTest.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "framework/dependency/Services.hpp"
#include "game/map/ui/AchievementsButtonController.hpp"
#include "game/model/IGameSaver.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/progression/AchievementModel.hpp"
#include "game/progression/GoalModel.hpp"
#include "game/progression/IAchievementsModel.hpp"
#include "game/progression/ui/AchievementsListCellRewardController.hpp"
#include "game/progression/ui/AchievementsListScreenController.hpp"
#include "game/progression/ui/AchievementsPopupTutorialController.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "platform/engyn/controls/Button.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Mossglyphs::Testing::FirstLevelDriver;

class AchievementsTitle : public Mossglyphs::Testing::AppTest {};

TEST_F(AchievementsTitle, TheSideButtonCountsTheGoalAndItsScreenClaimsIt) {
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  {
    FirstLevelDriver driver(game->Host());
    ASSERT_TRUE(driver.AcceptTheAgreement());
    auto player = Services::Resolve<PlayerModel>();
    player->SetHighestLevelNotCompleted(
        25);  // past the first map cell: the title plays no longer straight to the board
    auto words = Services::Resolve<IAchievementsModel>()->GetAchievementById("find_words");
    ASSERT_TRUE(words);
    words->GetGoalById("0")->SetCompleted(true);
    Services::Resolve<IGameSaver>()->SaveGame();
  }
  game.reset();
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  FirstLevelDriver driver(game->Host());
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  auto model = Services::Resolve<IAchievementsModel>();
  auto goal = model->GetAchievementById("find_words")->GetGoalById("0");
  ASSERT_TRUE(goal->Completed()) << "the completed goal was saved";
  ASSERT_FALSE(goal->Claimed());

  Engyn::Ref<AchievementsButtonController> button;
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        button = Engyn::SceneObject::FindFirstComponent<AchievementsButtonController>();
        return button && button->GetSceneObject().ActiveInHierarchy() && button->IsDisplaying();
      },
      600))
      << "the title's side column shows the achievements button";
  // The words' goal, and the saga's first (ten levels) reached at level 25.
  const int32_t toClaim = model->AchievementsToClaim();
  EXPECT_EQ(toClaim, 2);
  EXPECT_EQ(button->MustDisplayAlertNumber(), toClaim);

  driver.TapObject(button->GetSceneObject());
  Engyn::Ref<AchievementsListScreenController> screen =
      driver.WaitForShown<AchievementsListScreenController>(600);
  ASSERT_TRUE(screen) << "the button opens the achievements screen";

  // The screen's first opening shows its tutorial popup over it: closed as the player would.
  Engyn::Ref<AchievementsPopupTutorialController> tutorial =
      driver.WaitForShown<AchievementsPopupTutorialController>(120);
  ASSERT_TRUE(tutorial) << "the first opening shows the tutorial";
  Engyn::Ref<Engyn::Button> close;
  for (auto& b : tutorial->GetSceneObject().GetComponentsInChildren<Engyn::Button>())
    if (b->GetSceneObject().Name() == "Close") close = b;
  ASSERT_TRUE(close);
  driver.TapObject(close->GetSceneObject());
  ASSERT_TRUE(driver.WaitUntil([&] { return !tutorial; }, 600)) << "the tutorial has gone once it faded out";

  auto player = Services::Resolve<PlayerModel>();
  const int64_t goldBefore = player->Resources().Get("gold");
  Engyn::Ref<AchievementsListCellRewardController> claim;
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        claim = {};
        for (auto& cell :
             screen->GetSceneObject().GetComponentsInChildren<AchievementsListCellRewardController>())
          if (cell->ClaimButton() && cell->ClaimButton()->GetSceneObject().ActiveInHierarchy()) claim = cell;
        return static_cast<bool>(claim);
      },
      300))
      << "a row offers its claim";
  driver.TapObject(claim->ClaimButton()->GetSceneObject());
  ASSERT_TRUE(driver.WaitUntil([&] { return model->AchievementsToClaim() == toClaim - 1; }, 300))
      << "the claim went through";
  EXPECT_GT(player->Resources().Get("gold"), goldBefore) << "the reward reached the wallet";
}

}  // namespace
