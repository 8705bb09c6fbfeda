// The first level played through the real start-up, headless: the title's level button, level 1's
// board traced word by word with a hint, the level-complete popup, level 2 in the same screen,
// the save read again by a restart, and the way back to the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/AppTest.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "framework/dependency/Services.hpp"
#include "game/board-screens/ui/EndLevelPopupController.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/board-screens/ui/PowerUpButtonController.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/model/IGameSaver.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/model/WordData.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/Testkit.hpp"

namespace {

using namespace Mossglyphs::Testing;

class FirstLevel : public AppTest {};

TEST_F(FirstLevel, PlayedHeadless) {
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  Engyn::HeadlessHost& host = game->Host();
  FirstLevelDriver driver(host);

  // The title, then its level button.
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  EXPECT_EQ(driver.LevelButtonText(*title), "Level 1");
  driver.TapPath(driver.PathOf(title->GetSceneObject()) + "/LevelButton");
  Engyn::Ref<BoardSceneController> screen = driver.WaitForBoard();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(driver.WaitForWheel(*screen));
  std::shared_ptr<BaseBoardController> board = screen->BaseBoardController();
  ASSERT_TRUE(board);
  ASSERT_TRUE(board->Level());
  EXPECT_EQ(board->Level()->Level(), 1);

  auto player = Lanternfold::Dependency::Services::Resolve<PlayerModel>();
  const int64_t hintsBefore = player->Resources().Get(QPResourcesUtils::ResourceType::POWER_UP_HINT);
  int won = 0;
  auto winCount = board->OnLevelSuccessBeforeAnimations().Subscribe([&won] { ++won; });

  const std::vector<WordData> words = board->Level()->Words();
  ASSERT_FALSE(words.empty());
  for (size_t i = 0; i < words.size(); ++i) {
    const WordData& word = words[i];
    ASSERT_TRUE(driver.TraceWord(*screen, word.Word)) << word.Word;
    ASSERT_TRUE(driver.WaitUntil([&] { return board->IsWordAlreadyFound(word.Word); }, 300)) << word.Word;
    const bool last = i + 1 == words.size();
    if (!last) {
      ASSERT_TRUE(driver.WaitUntil([&] { return driver.WordShown(*board, word); }, 300)) << word.Word;
      // The saved level follows each word.
      ASSERT_TRUE(player->SavedLevel());
      const auto& saved = player->SavedLevel()->WordsFound;
      EXPECT_NE(std::find(saved.begin(), saved.end(), word.Word), saved.end()) << word.Word;
    }
    if (i == 0) {
      // The hint button once: one hint spent, one more tile shown.
      const size_t shownBefore = driver.ShownTiles(*board);
      driver.TapPath(driver.PathOf(screen->HintPowerUpButton()->GetSceneObject()));
      ASSERT_TRUE(driver.WaitUntil([&] { return driver.ShownTiles(*board) > shownBefore; }, 300));
      EXPECT_EQ(player->Resources().Get(QPResourcesUtils::ResourceType::POWER_UP_HINT), hintsBefore - 1);
    }
  }

  // Won once; the level-complete popup, then Next.
  Engyn::Ref<EndLevelPopupController> popup = driver.WaitForEndPopup();
  ASSERT_TRUE(popup);
  EXPECT_EQ(won, 1);
  ASSERT_TRUE(driver.WaitUntil([&] { return popup->NextButton() && popup->NextButton()->GetSceneObject().ActiveInHierarchy(); }, 120));
  host.StepFrames(10);
  EXPECT_EQ(player->HighestLevelNotCompleted(), 2);
  driver.TapPath(driver.PathOf(popup->NextButton()->GetSceneObject()));

  // Level 2 in the same screen and controller: a new mode, new tiles, the time from 0.
  const auto oldMode = board->GameModeManager();
  ASSERT_TRUE(driver.WaitUntil([&] { return board->Level() && board->Level()->Level() == 2; }, 300));
  EXPECT_EQ(screen->BaseBoardController(), board);
  EXPECT_EQ(screen->CurrentLevel, 2);
  EXPECT_NE(board->GameModeManager(), oldMode);
  EXPECT_EQ(board->TimePlayed, 0);
  EXPECT_EQ(driver.ShownTiles(*board), 0u);
  EXPECT_FALSE(board->TileList().empty());
  ASSERT_TRUE(driver.WaitForWheel(*screen));

  // The back button returns to the title, which reads "Level 2".
  driver.TapPath(driver.PathOf(screen->TopBar()->GetSceneObject()) + "/Back");
  ASSERT_TRUE(driver.WaitUntil([&] { return !screen; }, 300)) << "the board screen is left and destroyed";
  title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  EXPECT_EQ(driver.LevelButtonText(*title), "Level 2");
  winCount.Reset();
  board.reset();
  host.StepFrames(5);
  EXPECT_EQ(Engyn::HeadlessHost::ZombieCount(), 0);

  // Saved, then read by a restart on the same data folder.
  Lanternfold::Dependency::Services::Resolve<IGameSaver>()->SaveGame();
  player.reset();
  game.reset();
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  EXPECT_EQ(Lanternfold::Dependency::Services::Resolve<PlayerModel>()->HighestLevelNotCompleted(), 2);
}

}  // namespace
