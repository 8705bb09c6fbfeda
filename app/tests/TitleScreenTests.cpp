// The title screen on the real start-up: a first start's consent look, its Play into level 1 and
// level 2, the title's normal look and its map button, and a restart in the same folder.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/tests/AppTest.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "framework/dependency/Services.hpp"
#include "game/board-screens/ui/EndLevelPopupController.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/model/IGameSaver.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "platform/engyn/assets/AssetRef.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace {

using namespace Mossglyphs::Testing;
using ViewState = Lanternfold::GUIControl::UIViewController::ViewState;

class TitleScreen : public AppTest {};

// An object of the title, found inactive too.
Engyn::SceneObject& Under(const MainMenuController& title, const std::string& path) {
  Engyn::Ref<Engyn::Transform> found = title.GetSceneObject().GetTransform().Find(path);
  if (!found) throw std::runtime_error("no " + path + " in the title");
  return found->GetSceneObject();
}

// The title's reference to the board screen's template, read on first use.
Engyn::AssetRef<BoardSceneController>* BoardReference(MainMenuController& title) {
  struct Finder final : Engyn::FieldVisitor {
    Engyn::AssetRef<BoardSceneController>* found = nullptr;
    void Field(const Engyn::FieldRef& f) override {
      if (f.name == "_boardScenePrefab" && f.ops == &Engyn::kFieldOps<Engyn::AssetRef<BoardSceneController>>)
        found = &f.As<Engyn::AssetRef<BoardSceneController>>();
    }
  } finder;
  title.VisitFields(finder);
  return finder.found;
}

// The board's templates are no part of the start: the title reads them on a frame after the one
// the game was loaded in, so the first Play finds them read.
TEST_F(TitleScreen, ReadsTheBoardOnAFrameAfterTheStart) {
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  Engyn::Ref<MainMenuController> title = Engyn::SceneObject::FindFirstComponent<MainMenuController>();
  ASSERT_TRUE(title) << "the title is made during the start";
  Engyn::AssetRef<BoardSceneController>* board = BoardReference(*title);
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->IsPending()) << "the start read the board";
  game->Host().StepFrames(1);
  EXPECT_FALSE(board->IsPending()) << "the board was not read ahead of the first Play";
  EXPECT_EQ(board->Get(), Engyn::Resources::Load<BoardSceneController>("GUI_BoardScene"));
}

TEST_F(TitleScreen, PlaysLevelOneIntoLevelTwoHeadless) {
  const int64_t zombiesBefore = Engyn::HeadlessHost::ZombieCount();
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  Engyn::HeadlessHost& host = game->Host();
  FirstLevelDriver driver(host);

  // An empty data folder: the consent look.
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  auto player = Lanternfold::Dependency::Services::Resolve<PlayerModel>();
  ASSERT_TRUE(player);
  EXPECT_EQ(player->Profile.GDPRVersion(), 0);
  ASSERT_TRUE(title->ConsentLook());
  const std::string root = driver.PathOf(title->GetSceneObject());
  EXPECT_TRUE(Under(*title, "Middle/GdprState/PlayButton").ActiveInHierarchy());
  EXPECT_FALSE(Under(*title, "Middle/NormalState").ActiveSelf());

  // Its Play accepts and opens level 1.
  driver.TapPlay(*title);
  EXPECT_EQ(player->Profile.GDPRVersion(), 1);
  Engyn::Ref<BoardSceneController> screen = driver.WaitForBoard();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(driver.WaitForWheel(*screen));
  std::shared_ptr<BaseBoardController> board = screen->BaseBoardController();
  ASSERT_TRUE(board && board->Model().Level());
  EXPECT_EQ(board->Model().Level()->Level(), 1);

  // Every word traced (the guided level's named word first); Next opens level 2.
  const auto traced = driver.TraceRemainingWords(*screen);
  ASSERT_TRUE(traced.Failed.empty()) << traced.Failed;
  Engyn::Ref<EndLevelPopupController> popup = driver.WaitForEndPopup();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(driver.WaitUntil(
      [&] { return popup->NextButton() && popup->NextButton()->GetSceneObject().ActiveInHierarchy(); }, 900));
  host.StepFrames(10);
  driver.TapPath(driver.PathOf(popup->NextButton()->GetSceneObject()));
  ASSERT_TRUE(driver.ContinueGetAnimalPopup()) << "level 1's rescue pieces";
  ASSERT_TRUE(
      driver.WaitUntil([&] { return board->Model().Level() && board->Model().Level()->Level() == 2; }, 300));
  ASSERT_TRUE(driver.WaitForWheel(*screen));
  // One hint on level 2, where the hint button is shown from.
  const int64_t hintsBefore = player->Resources().Get(QPResourcesUtils::ResourceType::POWER_UP_HINT);
  const size_t shownBefore = driver.ShownTiles(*board);
  driver.TapPath(driver.PathOf(screen->PowerUps.HintPowerUpButton->GetSceneObject()));
  ASSERT_TRUE(driver.WaitUntil([&] { return driver.ShownTiles(*board) > shownBefore; }, 300));
  EXPECT_EQ(player->Resources().Get(QPResourcesUtils::ResourceType::POWER_UP_HINT), hintsBefore - 1);
  board.reset();
  popup = {};

  // Back: the title in its normal look, reading "Level 2".
  driver.TapPath(driver.PathOf(Engyn::RefCast<TopBarController>(screen->TopBarArea.TopBar)
                                   ->TopBarView()
                                   ->BackButton->GetSceneObject()));
  ASSERT_TRUE(driver.WaitUntil([&] { return !screen; }, 300)) << "the board screen is left and destroyed";
  title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  EXPECT_FALSE(title->ConsentLook());
  EXPECT_TRUE(Under(*title, "Middle/NormalState").ActiveSelf());
  EXPECT_FALSE(Under(*title, "Middle/GdprState").ActiveSelf());
  EXPECT_EQ(driver.LevelButtonText(*title), "Level 2");

  // Its map button opens the map (in fast play with the player's level over it).
  driver.TapPath(root + "/Middle/MapButton");
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        auto map = Engyn::SceneObject::FindFirstComponent<MapViewController>(true);
        auto board = Engyn::SceneObject::FindFirstComponent<BoardSceneController>();
        return map && (map->State() == ViewState::Shown || (board && board->State() == ViewState::Shown));
      },
      600));

  // Nothing destroyed stays held once the last handles go.
  screen = {};
  title = {};
  host.StepFrames(5);
  EXPECT_LE(Engyn::HeadlessHost::ZombieCount(), zombiesBefore) << "nothing destroyed stays held";

  // A restart in the folder: "Level 2" at once, without the consent look.
  Lanternfold::Dependency::Services::Resolve<IGameSaver>()->SaveLocalGame();
  player.reset();
  game.reset();
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  FirstLevelDriver again(game->Host());
  title = again.WaitForTitle();
  ASSERT_TRUE(title);
  EXPECT_FALSE(title->ConsentLook());
  EXPECT_EQ(again.LevelButtonText(*title), "Level 2");
}

}  // namespace
