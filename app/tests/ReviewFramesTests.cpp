// Review frames of the played game at 540 x 960 and at a tall phone's 1080 x 2340, written into
// frames/ under the test's build folder for a person to open: the board mid-trace, the board
// with found tiles (the locked power-ups in its bar), at 540 x 960 the same board left alone for
// 20 s (its last word's shimmer, which redraws the window only now and then) and the toast of a
// locked power-up, the level-complete popup, the map around the player's node, and the map at
// levels 10 and 20.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/tests/BoardTutorialSteps.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "app/tests/MapSteps.hpp"
#include "app/tests/OffscreenGame.hpp"
#include "framework/dependency/Services.hpp"
#include "game/board-screens/ui/EndLevelPopupController.hpp"
#include "game/board-screens/ui/PowerUpButtonController.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/WordData.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using namespace Mossglyphs::Testing;
using ViewState = Lanternfold::GUIControl::UIViewController::ViewState;

class ReviewFrames : public OffscreenGame, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void Frame(const std::string& name) {
    std::filesystem::create_directories("frames");
    Shot("frames/" + name + "-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
  }
};

TEST_P(ReviewFrames, TheBoardThePopupAndTheMap) {
  BootOffscreen(GetParam().first, GetParam().second);
  ASSERT_TRUE(sdl);
  FirstLevelDriver driver = SdlDriver();
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  // The board's own look and its idle frames; the first-level tutorials have shots of their own.
  ASSERT_TRUE(RecordBoardTutorialsDone());
  driver.TapPath(driver.PathOf(title->GetSceneObject()) + "/Middle/MapButton");
  Engyn::Ref<BoardSceneController> screen = driver.WaitForBoard();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(driver.WaitForWheel(*screen));
  std::shared_ptr<BaseBoardController> board = screen->BaseBoardController();
  ASSERT_TRUE(board && board->Model().Level());
  const std::vector<WordData> words = board->Model().Level()->Words();
  ASSERT_FALSE(words.empty());

  // The first word traced up to its last letter and held there.
  std::vector<Engyn::Vector2> path;
  {
    auto selector = screen->BoardArea.LetterSelector;
    std::vector<bool> used(selector->LetterBoxes.size(), false);
    for (char c : words[0].Word)
      for (size_t i = 0; i < selector->LetterBoxes.size(); ++i) {
        const auto& box = selector->LetterBoxes[i];
        if (used[i] || !box || box->Text().size() != 1 ||
            std::tolower(static_cast<unsigned char>(box->Text()[0])) !=
                std::tolower(static_cast<unsigned char>(c)))
          continue;
        used[i] = true;
        path.push_back(FirstLevelDriver::PointOf(box->GetSceneObject()));
        break;
      }
  }
  ASSERT_EQ(path.size(), words[0].Word.size());
  Push(SDL_MOUSEMOTION, path.front());
  Push(SDL_MOUSEBUTTONDOWN, path.front());
  OffscreenGame::Frame();
  for (size_t i = 1; i < path.size(); ++i) {
    Push(SDL_MOUSEMOTION, {(path[i - 1].x + path[i].x) / 2.f, (path[i - 1].y + path[i].y) / 2.f});
    Frames(2);
    Push(SDL_MOUSEMOTION, path[i]);
    Frames(2);
  }
  Frames(10);
  Frame("board-mid-trace");
  Push(SDL_MOUSEBUTTONUP, path.back());
  Frames(3);
  ASSERT_TRUE(driver.WaitUntil([&] { return driver.WordShown(*board, words[0]); }, 300));
  Frames(30);
  Frame("board-found-tiles");
  if (width == 540) {
    // Left alone: the last word's tiles shimmer, and a still board is drawn only when it changes.
    const uint64_t drawn = sdl->FramesDrawn();
    Frames(1200);
    // Before the hint arrow comes (30 s without progress), a twentieth of the frames at most.
    EXPECT_LE(sdl->FramesDrawn() - drawn, 60u) << "drawn frames in 20 s of an idle board";
    Frame("board-idle-20s");
    // A locked power-up's press: the board's toast.
    const auto& locked = screen->PowerUps.SelectPowerUpButton;
    ASSERT_TRUE(locked);
    driver.TapPath(driver.PathOf(locked->GetSceneObject()));
    Frames(30);
    Frame("board-toast");
    Frames(240);
  }

  for (size_t i = 1; i < words.size(); ++i) {
    ASSERT_TRUE(driver.TraceWord(*screen, words[i].Word)) << words[i].Word;
    ASSERT_TRUE(driver.WaitUntil([&] { return board->Model().IsWordAlreadyFound(words[i].Word); }, 300));
  }
  Engyn::Ref<EndLevelPopupController> popup = driver.WaitForEndPopup();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(driver.WaitUntil(
      [&] { return popup->NextButton() && popup->NextButton()->GetSceneObject().ActiveInHierarchy(); }, 900));
  Frames(30);
  Frame("level-complete");

  driver.TapPath(driver.PathOf(popup->NextButton()->GetSceneObject()));
  ASSERT_TRUE(driver.ContinueGetAnimalPopup()) << "level 1's rescue pieces";
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        return screen->BaseBoardController()->Model().Level() &&
               screen->BaseBoardController()->Model().Level()->Level() == 2;
      },
      300));
  ASSERT_TRUE(driver.WaitForWheel(*screen));
  driver.TapPath(driver.PathOf(Engyn::RefCast<TopBarController>(screen->TopBarArea.TopBar)
                                   ->TopBarView()
                                   ->BackButton->GetSceneObject()));
  ASSERT_TRUE(driver.WaitUntil([&] { return !screen; }, 300));
  Engyn::Ref<MapViewController> map = Engyn::SceneObject::FindFirstComponent<MapViewController>(true);
  ASSERT_TRUE(map);
  ASSERT_TRUE(driver.WaitUntil([&] { return map->State() == ViewState::Shown && !map->Blocked(); }, 600));
  Frames(90);
  Frame("map-player-node");
  if (width != 540) return;
  for (const int32_t level : {10, 20}) {
    Engyn::Ref<MapViewController> at = OpenMapAtLevel(driver, level);
    ASSERT_TRUE(at);
    Frames(90);
    Frame("map-level-" + std::to_string(level));
  }
}

// A returning player's title (the agreement given, past the early levels): every side column laid
// out, the social one beside the events one.
TEST_P(ReviewFrames, TheTitleOfAReturningPlayer) {
  BootOffscreen(GetParam().first, GetParam().second);
  ASSERT_TRUE(sdl);
  FirstLevelDriver driver = SdlDriver();
  auto agree = [] {
    auto player = Lanternfold::Dependency::Services::Find<PlayerModel>();
    if (!player) return false;
    player->Profile.SetGDPRVersion(1);
    player->SetHighestLevelNotCompleted(25);
    return true;
  };
  // Every frame until the title is there, so the save's load cannot put the first start back.
  ASSERT_TRUE(driver.WaitUntil(
      [&] { return agree() && Engyn::SceneObject::FindFirstComponent<MainMenuController>(true); }, 900));
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  ASSERT_TRUE(driver.WaitUntil([&] { return title->SideButtons.ButtonsReady(); }, 600));
  EXPECT_FALSE(title->ConsentLook());
  Frames(120);
  Frame("title-returning");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReviewFrames, testing::Values(std::pair{540, 960}, std::pair{1080, 2340}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
