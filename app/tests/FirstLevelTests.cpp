// The first level played through the real start-up: headless, the title's level button, level 1's
// board traced word by word (the word it names first), the level-complete popup, level 2 in the
// same screen with a hint, the way back to the title and the save read again by a restart; and the
// same road in the desktop window on SDL's invisible driver, driven by SDL's own mouse events, with review
// shots of the board (two words found), of the second word's combo message and of the level-complete popup.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/tests/AppTest.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "app/tests/OffscreenGame.hpp"
#include "framework/dependency/Services.hpp"
#include "game/board-screens/ui/EndLevelPopupController.hpp"
#include "game/board-screens/ui/PowerUpButtonController.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/ComboController.hpp"
#include "game/board/ui/ComboMessagesController.hpp"
#include "game/board/ui/LetterSelector.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/board/ui/TravelingComboScore.hpp"
#include "game/model/IGameSaver.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/model/WordData.hpp"
#include "game/modes/GameModeManager.hpp"
#include "game/modes/ui/GameModeScreen.hpp"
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

class FirstLevel : public OffscreenGame {};

// The combo messages on the board screen now.
std::vector<Engyn::Ref<ComboMessagesController>> ComboMessages(const BoardSceneController& screen) {
  std::vector<Engyn::Ref<ComboMessagesController>> out;
  for (const auto& m : screen.GetSceneObject().GetComponentsInChildren<ComboMessagesController>())
    if (!m->Key().empty()) out.push_back(m);
  return out;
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
  Engyn::Ref<BoardSceneController> screen = driver.PlayFromTitle(*title);
  ASSERT_TRUE(screen);
  std::shared_ptr<BaseBoardController> board = screen->BaseBoardController();
  ASSERT_TRUE(board);
  ASSERT_TRUE(board->Model().Level());
  EXPECT_EQ(board->Model().Level()->Level(), 1);

  auto player = Lanternfold::Dependency::Services::Resolve<PlayerModel>();
  int won = 0;
  auto winCount = board->LevelEnd.OnLevelSuccessBeforeAnimations().Subscribe([&won] { ++won; });

  const std::vector<WordData> words = board->Model().Level()->Words();
  ASSERT_FALSE(words.empty());
  // The combo messages seen, every frame of the play.
  std::set<std::string> comboKeys;
  auto watchCombos = [&] {
    for (const auto& m : ComboMessages(*screen)) comboKeys.insert(m->Key());
  };
  for (size_t i = 0; i < words.size(); ++i) {
    // Level 1 is guided: the named word first, each time.
    const std::string next = FirstLevelDriver::GuidedTarget(*board);
    ASSERT_FALSE(next.empty()) << "level 1 names the word to trace";
    const WordData& word =
        *std::find_if(words.begin(), words.end(), [&](const WordData& w) { return w.Word == next; });
    ASSERT_TRUE(driver.TraceWord(*screen, word.Word)) << word.Word;
    ASSERT_TRUE(driver.WaitUntil(
        [&] {
          watchCombos();
          return board->Model().IsWordAlreadyFound(word.Word);
        },
        300))
        << word.Word;
    const bool last = i + 1 == words.size();
    if (i == 1) {
      // The second word of the run: "combo_01", and one travel point flies to the top bar.
      Engyn::Ref<ComboController> combo = screen->BoardArea.ComboController;
      ASSERT_TRUE(combo);
      const auto* counter =
          Engyn::RefCast<TopBarController>(screen->TopBarArea.TopBar)
              ->TopBarView()
              ->GetResourceContainer(QPResourcesUtils::ResourceType::CURRENT_LEVEL_TRAVEL_POINTS);
      ASSERT_TRUE(counter && counter->Icon);
      const int64_t pointsBefore =
          player->Resources().Get(QPResourcesUtils::ResourceType::CURRENT_LEVEL_TRAVEL_POINTS);
      ASSERT_TRUE(driver.WaitUntil(
          [&] {
            watchCombos();
            return comboKeys.count("combo_01") > 0;
          },
          120));
      Engyn::Vector2 landed;
      bool flew = false;
      ASSERT_TRUE(driver.WaitUntil(
          [&] {
            for (const auto& label :
                 screen->GetSceneObject().GetComponentsInChildren<TravelingComboScore>()) {
              landed = FirstLevelDriver::PointOf(label->GetSceneObject());
              flew = true;
            }
            return flew && !combo->IsAnimating();
          },
          400));
      const Engyn::Vector2 icon = FirstLevelDriver::PointOf(counter->Icon->GetSceneObject());
      EXPECT_LT((landed - icon).Magnitude(), 20.f) << "lands on the travel points counter";
      EXPECT_GE(player->Resources().Get(QPResourcesUtils::ResourceType::CURRENT_LEVEL_TRAVEL_POINTS),
                pointsBefore + 1);
      EXPECT_EQ(comboKeys, (std::set<std::string>{"combo_01"}));
    }
    if (!last) {
      ASSERT_TRUE(driver.WaitUntil([&] { return driver.WordShown(*board, word); }, 300)) << word.Word;
      // The saved level follows each word.
      ASSERT_TRUE(player->SavedLevel());
      const auto& saved = player->SavedLevel()->WordsFound;
      EXPECT_NE(std::find(saved.begin(), saved.end(), word.Word), saved.end()) << word.Word;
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
  // Level 1's rescue pieces are shown before level 2.
  ASSERT_TRUE(driver.ContinueGetAnimalPopup());

  // Level 2 in the same screen and controller: a new mode, new tiles, the time from 0.
  std::weak_ptr<GameModeManager> oldMode = board->Model().GameModeManager();
  ASSERT_TRUE(
      driver.WaitUntil([&] { return board->Model().Level() && board->Model().Level()->Level() == 2; }, 300));
  EXPECT_EQ(screen->BaseBoardController(), board);
  EXPECT_EQ(screen->CurrentLevel, 2);
  EXPECT_TRUE(oldMode.expired()) << "the level's game mode is replaced";
  EXPECT_EQ(board->Routines.TimePlayed, 0);
  EXPECT_EQ(driver.ShownTiles(*board), 0u);
  EXPECT_FALSE(board->Model().TileList().empty());
  ASSERT_TRUE(driver.WaitForWheel(*screen));
  // The hint button once, where its tutorial points: one hint spent, one more tile shown.
  {
    const int64_t hintsBefore = player->Resources().Get(QPResourcesUtils::ResourceType::POWER_UP_HINT);
    const size_t shownBefore = driver.ShownTiles(*board);
    driver.TapPath(driver.PathOf(screen->PowerUps.HintPowerUpButton->GetSceneObject()));
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.ShownTiles(*board) > shownBefore; }, 300));
    EXPECT_EQ(player->Resources().Get(QPResourcesUtils::ResourceType::POWER_UP_HINT), hintsBefore - 1);
  }

  // The back button returns to the title, which reads "Level 2".
  driver.TapPath(driver.PathOf(Engyn::RefCast<TopBarController>(screen->TopBarArea.TopBar)
                                   ->TopBarView()
                                   ->BackButton->GetSceneObject()));
  ASSERT_TRUE(driver.WaitUntil([&] { return !screen; }, 300)) << "the board screen is left and destroyed";
  title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  EXPECT_EQ(driver.LevelButtonText(*title), "Level 2");
  std::weak_ptr<Engyn::EngineObject> wScreen = screen.Owner();
  std::weak_ptr<BaseBoardController> wBoard = board;
  std::weak_ptr<Engyn::EngineObject> wBar = screen.Get()->TopBarArea.TopBar.Owner();
  std::weak_ptr<GameModeScreen> wBundle = screen.Get()->Handlers();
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
  Engyn::Ref<BoardSceneController> screen = driver.PlayFromTitle(*title);
  ASSERT_TRUE(screen);
  std::shared_ptr<BaseBoardController> board = screen->BaseBoardController();
  ASSERT_TRUE(board && board->Model().Level());
  ASSERT_EQ(board->Model().Level()->Level(), 5);
  ASSERT_TRUE(board->Model().Level()->HasReward());
  const int64_t reward = board->Model().Level()->Reward()->Get(QPResourcesUtils::ResourceType::GOLD);
  ASSERT_GT(reward, 0);
  const auto traced = driver.TraceRemainingWords(*screen);
  ASSERT_EQ(traced.Failed, "") << "a word did not count";
  const int64_t gold = player->Resources().Get(QPResourcesUtils::ResourceType::GOLD);
  Engyn::Ref<EndLevelPopupController> popup = driver.WaitForEndPopup();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(popup->ChapterRewardWidget()->Reward());
  const ResourceContainer* counter = Engyn::RefCast<TopBarController>(screen->TopBarArea.TopBar)
                                         ->TopBarView()
                                         ->GetResourceContainer(QPResourcesUtils::ResourceType::GOLD);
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
  BootOffscreen();
  ASSERT_TRUE(sdl);
  ASSERT_EQ(sdl->VideoDriver(), "offscreen");

  FirstLevelDriver driver = SdlDriver();

  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  Engyn::Ref<BoardSceneController> screen = driver.PlayFromTitle(*title);
  ASSERT_TRUE(screen);
  auto board = screen->BaseBoardController();
  const std::vector<WordData> words = board->Model().Level()->Words();
  ASSERT_GE(words.size(), 2u);

  // Two words found: the second word's combo message shot at its full size (once its pop has
  // overshot and come back, before it fades), then the board as the second word's letters have
  // landed.
  Engyn::Ref<ComboMessagesController> message;
  bool grown = false, comboShot = false;
  Engyn::Color32 messageColor, messagePixel;
  auto shootCombo = [&] {
    const auto messages = ComboMessages(*screen);
    if (comboShot || messages.empty()) return;
    message = messages.front();
    const float scale = message->MessageContainer()->LocalScale().x;
    grown = grown || scale > 1.02f;
    if (!grown || scale > 1.005f) return;
    Shot("combo.png");
    comboShot = true;
    messageColor = Engyn::Color32(message->MessageBackground()->GetColor());
    messagePixel = PixelAt(message->MessageBackground()->GetSceneObject(), 0.4f, 0.3f);
  };
  for (size_t i = 0; i < 2; ++i) {
    // The word the guided level names first.
    const std::string next = FirstLevelDriver::NextWord(*board);
    const auto found =
        std::find_if(words.begin(), words.end(), [&](const WordData& w) { return w.Word == next; });
    ASSERT_NE(found, words.end()) << next;
    const WordData& word = *found;
    ASSERT_TRUE(driver.TraceWord(*screen, word.Word)) << word.Word;
    ASSERT_TRUE(driver.WaitUntil(
        [&] {
          shootCombo();
          return driver.WordShown(*board, word) && (i == 0 || comboShot);
        },
        300))
        << word.Word;
  }
  ASSERT_TRUE(message);
  EXPECT_EQ(message->Key(), "combo_01");
  EXPECT_TRUE(Near(messagePixel, messageColor)) << Text(messagePixel) << " for " << Text(messageColor);
  // A found tile in the tile template's found colour, and the wheel's disc, as drawn.
  auto tiles = board->Model().GetWordTiles(words[0]);
  ASSERT_FALSE(tiles.empty());
  Tile* tile = board->Tiles.TileView(tiles.front());
  ASSERT_TRUE(tile);
  Engyn::Ref<Engyn::Transform> filled = tile->GetTransform().Find("Filled");
  ASSERT_TRUE(filled);
  auto tileImage = filled->GetSceneObject().GetComponent<Engyn::Image>();
  ASSERT_TRUE(tileImage);
  // The guided level may name this word last: its tiles fade in after the word is shown.
  ASSERT_TRUE(driver.WaitUntil([&] { return tileImage->GetColor().a >= 0.999f; }, 300));
  Frames(2);
  Shot("board-level1.png");
  ASSERT_TRUE(lastShot);
  // The review frame of the top bar's star box: one star, the travel points beside it.
  Shot("star-box.png");
  const Engyn::Color32 tileColor(tileImage->GetColor());
  const Engyn::Color32 tilePixel = PixelAt(tile->GetSceneObject(), 0.35f, 0.35f);
  EXPECT_TRUE(Near(tilePixel, tileColor)) << Text(tilePixel) << " for " << Text(tileColor);

  Engyn::Ref<Engyn::Transform> disc = screen->BoardArea.LetterSelector->GetTransform().Find("Wheel");
  ASSERT_TRUE(disc);
  const Engyn::Color32 discPixel = PixelAt(disc->GetSceneObject());
  auto discImage = disc->GetSceneObject().GetComponent<Engyn::Image>();
  ASSERT_TRUE(discImage);
  const Engyn::Color32 discColor(discImage->GetColor());
  // The disc's picture is opaque parchment: over the board's background its tint shows as is,
  // blended by its opacity.
  EXPECT_GT(discPixel.r, 200) << Text(discPixel) << " tint " << Text(discColor);
  EXPECT_GT(discPixel.g, 200) << Text(discPixel);

  // The locked select-a-tile button pressed: the board says at which level it unlocks.
  driver.TapPath(driver.PathOf(screen->PowerUps.SelectPowerUpButton->GetSceneObject()));
  Frames(20);
  Shot("locked-power-up.png");
  Frames(150);

  // The rest of the level, then the popup.
  for (size_t i = 2; i < words.size(); ++i) {
    if (board->Model().IsWordAlreadyFound(words[i].Word)) continue;
    ASSERT_TRUE(driver.TraceWord(*screen, words[i].Word)) << words[i].Word;
    driver.WaitUntil([&] { return board->Model().IsWordAlreadyFound(words[i].Word); }, 300);
  }
  Engyn::Ref<EndLevelPopupController> popup = driver.WaitForEndPopup();
  ASSERT_TRUE(popup);
  // A click on the popup while it counts: the count ends and Next shows at once.
  ASSERT_TRUE(driver.WaitUntil([&] { return popup->SequenceStarted(); }, 120));
  ASSERT_FALSE(popup->NextButton()->GetSceneObject().ActiveInHierarchy());
  driver.TapPath(driver.PathOf(popup->GetSceneObject()) + "/Dim");
  EXPECT_TRUE(popup->NextButton()->GetSceneObject().ActiveInHierarchy()) << "Next at the click";
  ASSERT_TRUE(driver.WaitUntil(
      [&] { return popup->NextButton() && popup->NextButton()->GetSceneObject().ActiveInHierarchy(); }, 600));
  Frames(30);
  // The counted score and the chapter bar, as drawn.
  EXPECT_NE(popup->ScoreText()->Text(), "0");
  EXPECT_TRUE(popup->ChapterRewardWidget()->GetSceneObject().ActiveInHierarchy());
  Shot("level-complete.png");
}

}  // namespace
