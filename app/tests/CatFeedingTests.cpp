// The cat-feeding event in the real start-up, headless, with the shipped content (its weekly row
// always runs): the board of the campaign level in progress has food on hidden tiles, each food
// a found word reveals is one point for the cat, and a restart on the same data keeps the points.
#include <gtest/gtest.h>

#include <memory>

#include "app/tests/AppTest.hpp"
#include "app/tests/BoardTutorialSteps.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "app/tests/MapSteps.hpp"
#include "framework/dependency/Services.hpp"
#include "game/board-screens/ui/EndLevelPopupController.hpp"
#include "game/board/TileState.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/features/FeatureScheduleManager.hpp"
#include "game/features/WrennaFeature.hpp"
#include "game/features/WrennaFeatureUIStateHelper.hpp"
#include "game/features/WrennaMilestoneManager.hpp"
#include "game/features/ui/WrennaEndLevelInfoIconController.hpp"
#include "game/features/ui/WrennaFeatureSagaMapIconComponent.hpp"
#include "game/features/ui/WrennaPopupController.hpp"
#include "game/map/ui/FeatureMapButtonController.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/model/IGameSaver.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/WordData.hpp"
#include "game/shell/ui/MainMenuController.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Mossglyphs::Testing::FirstLevelDriver;

int32_t FoodOn(const BoardModel& model) {
  int32_t food = 0;
  for (const auto& tile : model.TileList())
    if (tile && tile->HasCollectible() &&
        tile->CollectibleType() == BaseCollectibleModel::CollectibleType::FEATURE_COLLECTIBLE)
      ++food;
  return food;
}

// The campaign's level 3 on the board, the cat's weekly row running.
class CatFeeding : public Mossglyphs::Testing::AppTest {
 protected:
  void OpenLevelThree() {
    ASSERT_TRUE(BootHeadlessUntilLoaded());
    driver = std::make_unique<FirstLevelDriver>(game->Host());
    title = driver->WaitForTitle();
    ASSERT_TRUE(title);
    player = Services::Resolve<PlayerModel>();
    cat = Services::Resolve<WrennaMilestoneManager>();
    schedule = Services::Resolve<FeatureScheduleManager<WrennaFeature>>();
    ASSERT_TRUE(player && cat && schedule);
    player->SetHighestLevelNotCompleted(3);
    ASSERT_TRUE(Services::Resolve<WrennaFeature>()->IsUnlocked());
    ASSERT_TRUE(driver->WaitUntil([&] { return schedule->IsScheduleRunning(); }, 60))
        << "the weekly row always runs";
    // The cat's food is under test here, not the board's tutorials.
    ASSERT_TRUE(Mossglyphs::Testing::RecordBoardTutorialsDone());
    screen = driver->PlayFromTitle(*title);
    ASSERT_TRUE(screen);
    board = screen->BaseBoardController();
    ASSERT_TRUE(board && board->Model().Level());
    ASSERT_EQ(board->Model().Level()->Level(), 3);
  }
  void FindEveryWord() {
    for (const WordData& word : board->Model().Level()->Words()) {
      if (board->Model().IsWordAlreadyFound(word.Word)) continue;
      ASSERT_TRUE(driver->TraceWord(*screen, word.Word)) << word.Word;
      ASSERT_TRUE(driver->WaitUntil([&] { return board->Model().IsWordAlreadyFound(word.Word); }, 300))
          << word.Word;
    }
  }
  // Everything of the booted game let go, before a restart.
  void Release() {
    board.reset();
    screen = {};
    title = {};
    player.reset();
    cat.reset();
    schedule.reset();
    driver.reset();
    game.reset();
  }

  std::unique_ptr<FirstLevelDriver> driver;
  Engyn::Ref<MainMenuController> title;
  Engyn::Ref<BoardSceneController> screen;
  std::shared_ptr<BaseBoardController> board;
  std::shared_ptr<PlayerModel> player;
  std::shared_ptr<WrennaMilestoneManager> cat;
  std::shared_ptr<FeatureScheduleManager<WrennaFeature>> schedule;
};

TEST_F(CatFeeding, FoodFeedsTheCatHeadless) {
  OpenLevelThree();
  if (HasFatalFailure()) return;
  EXPECT_EQ(cat->MilestonePoints, 0);
  const int32_t food = FoodOn(board->Model());
  EXPECT_GE(food, 2) << "at least the shipped minimum";

  int updates = 0;
  auto counting = cat->MilestonesPointsUpdate.Subscribe(Engyn::Action<>([&updates] { ++updates; }));
  FindEveryWord();
  ASSERT_TRUE(driver->WaitForEndPopup());
  EXPECT_EQ(cat->MilestonePoints, food) << "one point a food item";
  EXPECT_EQ(updates, food);

  // Saved, then read by a restart on the same data folder, in the same occurrence.
  Services::Resolve<IGameSaver>()->SaveGame();
  counting.Reset();
  Release();
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  auto again = Services::Resolve<WrennaMilestoneManager>();
  ASSERT_TRUE(again);
  game->Host().StepFrames(10);  // the schedule starts after the load: the same occurrence
  EXPECT_EQ(again->MilestonePoints, food);
}

// The first milestone (10 fish, 20 gold) reached on the board: the level-complete popup counts it
// full, the map's cat button says a reward waits, and its popup collects it.
TEST_F(CatFeeding, ClaimsAMilestoneHeadless) {
  OpenLevelThree();
  if (HasFatalFailure()) return;
  auto icon = Services::Resolve<WrennaFeatureSagaMapIconComponent>();
  ASSERT_TRUE(icon);
  const int32_t food = FoodOn(board->Model());
  ASSERT_GE(food, 1);
  ASSERT_LE(food, 10);
  // The food of this board brings the cat exactly to the first goal.
  cat->MilestonePoints = 10 - food;
  FindEveryWord();
  Engyn::Ref<EndLevelPopupController> end = driver->WaitForEndPopup();
  ASSERT_TRUE(end);
  EXPECT_EQ(cat->MilestonePoints, 10);
  Engyn::Ref<WrennaEndLevelInfoIconController> points;
  ASSERT_TRUE(driver->WaitUntil(
      [&] {
        const auto found = end->GetSceneObject().GetComponentsInChildren<WrennaEndLevelInfoIconController>();
        if (!found.empty()) points = found.front();
        return points && points->PointsLabel() && points->PointsLabel()->Text() == "10/10";
      },
      600))
      << (points && points->PointsLabel() ? points->PointsLabel()->Text() : std::string("no cat icon"));
  ASSERT_TRUE(driver->WaitUntil([&] { return !end || end->AlreadyComplete; }, 900));

  // Next, then out of the board to the title, and the map from there.
  driver->TapPath(driver->PathOf(end->NextButton()->GetSceneObject()));
  ASSERT_TRUE(driver->WaitUntil([&] { return !end || !end->GetSceneObject().ActiveInHierarchy(); }, 300));
  ASSERT_TRUE(driver->ContinueGetAnimalPopup()) << "level 3's rescue pieces";
  screen->Exits.GoToNodeMap();
  ASSERT_TRUE(
      driver->WaitUntil([&] { return !screen || !screen->GetSceneObject().ActiveInHierarchy(); }, 600));
  ASSERT_TRUE(driver->WaitForTitle());
  Engyn::Ref<MapViewController> map =
      Mossglyphs::Testing::OpenMapAtLevel(*driver, player->HighestLevelNotCompleted());
  ASSERT_TRUE(map);
  Engyn::Ref<FeatureMapButtonController> button;
  ASSERT_TRUE(driver->WaitUntil(
      [&] {
        button = map->FeatureButton(icon);
        return button && !map->Blocked();
      },
      600));
  EXPECT_EQ(button->State(), FeatureIconState::FEATURE_ACTIVE_READY_TO_COLLECT) << "the badge";
  EXPECT_TRUE(button->HasNotification());

  const int64_t gold = player->Resources().Get(QPResourcesUtils::ResourceType::GOLD);
  driver->TapObject(button->GetSceneObject());
  Engyn::Ref<WrennaPopupController> popup = driver->WaitForShown<WrennaPopupController>(300);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->VisualState(), WrennaFeatureVisualState::READY_TO_COLLECT);
  ASSERT_TRUE(popup->View()._button);
  driver->TapObject(popup->View()._button->GetSceneObject());
  ASSERT_TRUE(driver->WaitUntil(
      [&] { return player->Resources().Get(QPResourcesUtils::ResourceType::GOLD) == gold + 20; }, 900))
      << "gold " << player->Resources().Get(QPResourcesUtils::ResourceType::GOLD) - gold;
  EXPECT_EQ(cat->LastClaimedMilestoneGoal, 10);
  game->Host().StepFrames(60);
  EXPECT_EQ(player->Resources().Get(QPResourcesUtils::ResourceType::GOLD), gold + 20) << "credited once";
}

}  // namespace
