// The first level played through the real start-up: headless, the title's level button, level 1's
// board traced word by word with a hint, the level-complete popup, level 2 in the same screen,
// the way back to the title and the save read again by a restart; and the same road in the
// desktop window on SDL's invisible driver, driven by SDL's own mouse events, with review shots
// of the board (two words found) and of the level-complete popup.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/AppTest.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "framework/dependency/Services.hpp"
#include "game/board-screens/ui/EndLevelPopupController.hpp"
#include "game/board-screens/ui/PowerUpButtonController.hpp"
#include "game/board/BoardConfigData.hpp"
#include "game/board/GameModeManager.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/LetterSelector.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/map/EventModeHandlers.hpp"
#include "game/model/IGameSaver.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/model/WordData.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/Testkit.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

using namespace Mossglyphs::Testing;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

Engyn::SdlHostOptions Offscreen() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Engyn::SdlHostOptions o;
  o.offscreen = true;
  o.width = kWidth;
  o.height = kHeight;
  return o;
}

class FirstLevel : public AppTest {
 protected:
  void Frame() {
    sdl->BeginFrame();
    game->Host().Step();
    sdl->EndFrame(false);
  }
  static void Push(Uint32 type, Engyn::Vector2 p) {
    SDL_Event e{};
    e.type = type;
    const int x = static_cast<int>(std::lround(p.x));
    const int y = kHeight - 1 - static_cast<int>(std::lround(p.y));
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  // The shot written as PNG into the test's build folder; its path.
  std::filesystem::path Shot(const std::string& name) {
    Engyn::Ref<Engyn::Texture2D> shot = sdl->Capture();
    EXPECT_TRUE(shot);
    if (!shot) return {};
    EXPECT_EQ(shot->Width(), kWidth);
    EXPECT_EQ(shot->Height(), kHeight);
    const std::filesystem::path path = std::filesystem::current_path() / name;
    const std::vector<uint8_t> png = shot->EncodeToPNG();
    FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_TRUE(f);
    if (f) {
      std::fwrite(png.data(), 1, png.size(), f);
      std::fclose(f);
    }
    std::cout << "shot: " << path.string() << "\n";
    lastShot = shot;
    return path;
  }

  // The shot's pixel under an object's rectangle, at `fx`, `fy` of its size from its centre.
  Engyn::Color32 PixelAt(const Engyn::SceneObject& object, float fx = 0.f, float fy = 0.f) {
    auto rect = object.GetComponent<Engyn::RectTransform>();
    Engyn::Vector2 p = FirstLevelDriver::PointOf(object);
    if (rect) {
      // Screen pixels per reference pixel: the canvas scales 1080 x 1920 to the window.
      const float scale = static_cast<float>(kWidth) / 1080.f;
      p.x += fx * rect->GetRect().width * scale;
      p.y += fy * rect->GetRect().height * scale;
    }
    return lastShot->GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
  }

  std::unique_ptr<Engyn::SdlHost> sdl;
  Engyn::Ref<Engyn::Texture2D> lastShot;
};

bool Near(Engyn::Color32 a, Engyn::Color32 b) {
  auto d = [](uint8_t x, uint8_t y) { return std::abs(static_cast<int>(x) - static_cast<int>(y)); };
  return d(a.r, b.r) <= 3 && d(a.g, b.g) <= 3 && d(a.b, b.b) <= 3;
}

std::string Text(Engyn::Color32 c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
         std::to_string(c.a);
}

TEST_F(FirstLevel, PlayedHeadless) {
  // Destroyed objects still held; earlier tests of this program may leave some.
  const int64_t zombiesBefore = Engyn::HeadlessHost::ZombieCount();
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

  // Won once; the level-complete popup counts the level's travel points into the total, shows
  // the chapter bar, then Next.
  const int64_t levelPoints =
      player->Resources().Get(QPResourcesUtils::ResourceType::CURRENT_LEVEL_TRAVEL_POINTS);
  const int64_t totalBefore = player->Resources().Get(QPResourcesUtils::ResourceType::TRAVEL_POINTS);
  EXPECT_GT(levelPoints, 0);
  Engyn::Ref<EndLevelPopupController> popup = driver.WaitForEndPopup();
  ASSERT_TRUE(popup);
  EXPECT_EQ(won, 1);
  std::vector<std::string> counted;
  bool barBeforeNext = false;
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        const std::string text = popup->ScoreText()->Text();
        if (popup->ScoreText()->GetSceneObject().ActiveInHierarchy() &&
            (counted.empty() || counted.back() != text))
          counted.push_back(text);
        const bool next = popup->NextButton() && popup->NextButton()->GetSceneObject().ActiveInHierarchy();
        if (next) barBeforeNext = popup->ChapterRewardWidget()->GetSceneObject().ActiveInHierarchy();
        return next;
      },
      600));
  EXPECT_TRUE(barBeforeNext) << "the chapter bar is shown before the next button";
  ASSERT_FALSE(counted.empty());
  EXPECT_EQ(counted.front(), std::to_string(totalBefore));
  EXPECT_EQ(counted.back(), std::to_string(totalBefore + levelPoints));
  EXPECT_EQ(player->Resources().Get(QPResourcesUtils::ResourceType::TRAVEL_POINTS),
            totalBefore + levelPoints);
  host.StepFrames(10);
  EXPECT_EQ(player->HighestLevelNotCompleted(), 2);
  driver.TapPath(driver.PathOf(popup->NextButton()->GetSceneObject()));

  // Level 2 in the same screen and controller: a new mode, new tiles, the time from 0.
  std::weak_ptr<GameModeManager> oldMode = board->GameModeManager();
  ASSERT_TRUE(driver.WaitUntil([&] { return board->Level() && board->Level()->Level() == 2; }, 300));
  EXPECT_EQ(screen->BaseBoardController(), board);
  EXPECT_EQ(screen->CurrentLevel, 2);
  EXPECT_TRUE(oldMode.expired()) << "the level's game mode is replaced";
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
  std::weak_ptr<Engyn::EngineObject> wScreen = screen.Owner();
  std::weak_ptr<BaseBoardController> wBoard = board;
  std::weak_ptr<Engyn::EngineObject> wBar = screen.Get()->TopBar().Owner();
  std::weak_ptr<EventModeHandlers> wBundle = screen.Get()->Handlers();
  std::weak_ptr<BoardConfigData> wConfig = board->Config();
  // Nothing of the board outlives it once the last handles go.
  winCount.Reset();
  board.reset();
  popup = {};
  screen = {};
  host.StepFrames(5);
  EXPECT_TRUE(wScreen.expired());
  EXPECT_TRUE(wBoard.expired());
  EXPECT_TRUE(wBar.expired());
  EXPECT_TRUE(wBundle.expired());
  EXPECT_TRUE(wConfig.expired());
  EXPECT_LE(Engyn::HeadlessHost::ZombieCount(), zombiesBefore) << "nothing destroyed stays held";

  // Saved, then read by a restart on the same data folder.
  Lanternfold::Dependency::Services::Resolve<IGameSaver>()->SaveGame();
  player.reset();
  game.reset();
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  EXPECT_EQ(Lanternfold::Dependency::Services::Resolve<PlayerModel>()->HighestLevelNotCompleted(), 2);
}

// The first shipped level with a chapter reward: the reward flies into the top bar's gold and the
// wallet grows by it once; the level's reward is marked obtained.
TEST_F(FirstLevel, TheFirstRewardingLevelsRewardFliesIntoTheTopBarOnce) {
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  Engyn::HeadlessHost& host = game->Host();
  FirstLevelDriver driver(host);
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  auto player = Lanternfold::Dependency::Services::Resolve<PlayerModel>();
  player->SetHighestLevelNotCompleted(5);
  driver.TapPath(driver.PathOf(title->GetSceneObject()) + "/LevelButton");
  Engyn::Ref<BoardSceneController> screen = driver.WaitForBoard();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(driver.WaitForWheel(*screen));
  std::shared_ptr<BaseBoardController> board = screen->BaseBoardController();
  ASSERT_TRUE(board && board->Level());
  ASSERT_EQ(board->Level()->Level(), 5);
  ASSERT_TRUE(board->Level()->HasReward());
  const int64_t reward = board->Level()->Reward()->Get(QPResourcesUtils::ResourceType::GOLD);
  ASSERT_GT(reward, 0);
  for (const WordData& word : board->Level()->Words()) {
    if (board->IsWordAlreadyFound(word.Word)) continue;
    ASSERT_TRUE(driver.TraceWord(*screen, word.Word)) << word.Word;
    ASSERT_TRUE(driver.WaitUntil([&] { return board->IsWordAlreadyFound(word.Word); }, 300)) << word.Word;
  }
  const int64_t gold = player->Resources().Get(QPResourcesUtils::ResourceType::GOLD);
  Engyn::Ref<EndLevelPopupController> popup = driver.WaitForEndPopup();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(popup->ChapterRewardWidget()->Reward());
  const ResourceContainer* counter =
      screen->TopBar()->TopBarView()->GetResourceContainer(QPResourcesUtils::ResourceType::GOLD);
  ASSERT_TRUE(counter && counter->Container);
  Engyn::Transform* home = counter->Container->GetTransform().Parent();
  // In flight: the counter waits over the popup, the wallet not yet credited.
  ASSERT_TRUE(driver.WaitUntil([&] { return popup->ChapterRewardWidget()->RewardFlightStarted(); }, 600));
  EXPECT_EQ(counter->Container->GetTransform().Parent(), popup->FakeTopBar().Get());
  EXPECT_EQ(player->Resources().Get(QPResourcesUtils::ResourceType::GOLD), gold);
  ASSERT_TRUE(driver.WaitUntil(
      [&] { return popup->NextButton() && popup->NextButton()->GetSceneObject().ActiveInHierarchy(); }, 600));
  EXPECT_EQ(player->Resources().Get(QPResourcesUtils::ResourceType::GOLD), gold + reward);
  EXPECT_EQ(counter->Container->GetTransform().Parent(), home) << "the counter is back in the top bar";
  EXPECT_TRUE(player->IsLevelRewardObtained(5));
  host.StepFrames(60);
  EXPECT_EQ(player->Resources().Get(QPResourcesUtils::ResourceType::GOLD), gold + reward) << "credited once";
}

TEST_F(FirstLevel, OffscreenShots) {
  testing::internal::CaptureStdout();
  BootHeadless(Engyn::HeadlessOptions{.screen = {kWidth, kHeight}}, [this](Engyn::Engine& engine) {
    sdl = std::make_unique<Engyn::SdlHost>(engine, *app, Offscreen());
  });
  testing::internal::GetCapturedStdout();
  ASSERT_TRUE(sdl);
  ASSERT_EQ(sdl->VideoDriver(), "offscreen");

  FirstLevelDriver driver(
      [this] { Frame(); },
      [this](Engyn::Vector2 p) {
        Push(SDL_MOUSEMOTION, p);
        Push(SDL_MOUSEBUTTONDOWN, p);
        Frame();
        Push(SDL_MOUSEBUTTONUP, p);
        Frames(3);
      },
      [this](const std::vector<Engyn::Vector2>& path) {
        Push(SDL_MOUSEMOTION, path.front());
        Push(SDL_MOUSEBUTTONDOWN, path.front());
        Frame();
        for (size_t i = 1; i < path.size(); ++i) {
          // Through the way between two letters, then on the letter.
          const Engyn::Vector2 mid{(path[i - 1].x + path[i].x) / 2.f, (path[i - 1].y + path[i].y) / 2.f};
          Push(SDL_MOUSEMOTION, mid);
          Frames(2);
          Push(SDL_MOUSEMOTION, path[i]);
          Frames(2);
        }
        Push(SDL_MOUSEBUTTONUP, path.back());
        Frames(3);
      });

  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  driver.TapPath(driver.PathOf(title->GetSceneObject()) + "/LevelButton");
  Engyn::Ref<BoardSceneController> screen = driver.WaitForBoard();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(driver.WaitForWheel(*screen));
  auto board = screen->BaseBoardController();
  const std::vector<WordData> words = board->Level()->Words();
  ASSERT_GE(words.size(), 2u);

  // Two words found: the shot as the second word's letters have landed.
  for (size_t i = 0; i < 2; ++i) {
    ASSERT_TRUE(driver.TraceWord(*screen, words[i].Word)) << words[i].Word;
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.WordShown(*board, words[i]); }, 300)) << words[i].Word;
  }
  Frames(2);
  Shot("board-level1.png");
  ASSERT_TRUE(lastShot);

  // A found tile in the tile template's found colour, and the wheel's disc, as drawn.
  auto tiles = board->GetWordTiles(words[0]);
  ASSERT_FALSE(tiles.empty());
  auto* tile = dynamic_cast<Tile*>(tiles.front().Get());
  ASSERT_TRUE(tile);
  Engyn::Ref<Engyn::Transform> filled = tile->GetTransform().Find("Filled");
  ASSERT_TRUE(filled);
  auto tileImage = filled->GetSceneObject().GetComponent<Engyn::Image>();
  ASSERT_TRUE(tileImage);
  const Engyn::Color32 tileColor(tileImage->GetColor());
  const Engyn::Color32 tilePixel = PixelAt(tile->GetSceneObject(), 0.35f, 0.35f);
  EXPECT_TRUE(Near(tilePixel, tileColor)) << Text(tilePixel) << " for " << Text(tileColor);

  Engyn::Ref<Engyn::Transform> disc = screen->LetterSelector()->GetTransform().Find("Wheel");
  ASSERT_TRUE(disc);
  const Engyn::Color32 discPixel = PixelAt(disc->GetSceneObject());
  auto discImage = disc->GetSceneObject().GetComponent<Engyn::Image>();
  ASSERT_TRUE(discImage);
  const Engyn::Color32 discColor(discImage->GetColor());
  // The disc's picture is opaque parchment: over the board's background its tint shows as is,
  // blended by its opacity.
  EXPECT_GT(discPixel.r, 200) << Text(discPixel) << " tint " << Text(discColor);
  EXPECT_GT(discPixel.g, 200) << Text(discPixel);

  // The rest of the level, then the popup.
  for (size_t i = 2; i < words.size(); ++i) {
    if (board->IsWordAlreadyFound(words[i].Word)) continue;
    ASSERT_TRUE(driver.TraceWord(*screen, words[i].Word)) << words[i].Word;
    driver.WaitUntil([&] { return board->IsWordAlreadyFound(words[i].Word); }, 300);
  }
  Engyn::Ref<EndLevelPopupController> popup = driver.WaitForEndPopup();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(driver.WaitUntil(
      [&] { return popup->NextButton() && popup->NextButton()->GetSceneObject().ActiveInHierarchy(); }, 600));
  Frames(30);
  // The counted score and the chapter bar, as drawn.
  EXPECT_NE(popup->ScoreText()->Text(), "0");
  EXPECT_TRUE(popup->ChapterRewardWidget()->GetSceneObject().ActiveInHierarchy());
  Shot("level-complete.png");
}

}  // namespace
