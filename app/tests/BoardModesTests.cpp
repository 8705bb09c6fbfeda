// The giant board and the growing layout played in the shipped board screen over the booted game:
// each fixture traced word by word on the wheel to its end (on the giant board with one automatic
// pan and one hint zoom-out), and the giant board drawn off-screen in the desktop window, zoomed
// out after its entry (giant.png).
#include <gtest/gtest.h>

#include <algorithm>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/AppTest.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/PinchableScrollRect.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/io/FileUtils.hpp"
#include "game/board-screens/ui/PowerUpButtonController.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/GiantPanelController.hpp"
#include "game/map/tests/ModeHandlerFakes.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/LevelModelShared.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/modes/giant/GiantGameModeManager.hpp"
#include "game/modes/giant/ui/GiantEnterLevelTileAnimation.hpp"
#include "game/modes/giant/ui/GiantViewController.hpp"
#include "game/modes/growing/GrowingLayoutManager.hpp"
#include "game/modes/growing/ui/GrowingLayoutScrollAnimationManager.hpp"
#include "game/modes/ui/StandardGameModeFactory.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"

namespace {

using namespace Mossglyphs::Testing;
using Lanternfold::Dependency::Services;
using Lanternfold::GUIControl::UIStackController;

// The headless screen and the SDL window both take this portrait size, so the layout the game
// computes and the frame that is captured have the same dimensions.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Reads the fixture from the source tree, so the tests depend on the MG_SOURCE_DIR they were built
// with and not on the shipped content. The file must exist and hold a JSON object, since its
// dictionary is dereferenced straight away. The giant fixture passes its level type explicitly,
// the growing one passes none.
std::shared_ptr<LevelModel> Fixture(const std::string& name, std::optional<LevelType> type) {
  auto data = Lanternfold::Attributes::JsonAttrParser()
                  .ParseString(Lanternfold::IO::FileUtils::ReadAllText(std::string(MG_SOURCE_DIR) +
                                                                       "/game/board/tests/data/" + name))
                  ->AsDic();
  return std::make_shared<LevelModel>(*data, 0, 1, nullptr, type);
}

// No factory of the game makes the growing layout: the level's own.
struct GrowingModes : IGameModeFactory {
  // The level is ignored: whichever level is opened, the board gets the growing mode. WaitForMode
  // relies on this when it casts to GrowingLayoutManager.
  std::shared_ptr<GameModeManager> CreateGameModeManager(const LevelModel&,
                                                         BaseBoardController& board) override {
    return GrowingLayoutScrollAnimationManager::MakeMode(board);
  }
};

// Open puts a fixture level on the real screen with fake handlers around it, and WaitForMode then
// waits for the mode object the tests talk to. Each test boots the game itself, because the shot
// test needs other boot options than the two played ones.
class BoardModes : public AppTest {
 protected:
  // The shipped board screen on the stack, playing the level through the factory.
  Engyn::Ref<BoardSceneController> Open(std::shared_ptr<LevelModel> level,
                                        std::unique_ptr<IGameModeFactory> modes) {
    // The parts start out as the recording fakes; only the level provider and the mode factory are
    // replaced before Build.
    ModeFakes::Parts parts;
    auto provider = std::make_unique<ModeFakes::FakeLevelProvider>(parts.calls);
    provider->level = std::move(level);
    // The same number that is given to Init below, so level 1 counts as the player's current level
    // and not as a repeat.
    provider->next = 1;
    parts.levelProvider = std::move(provider);
    parts.gameModeFactory = std::move(modes);
    bundle = parts.Build();
    // The fixtures play as level 1: the guided first level is not what these runs look at.
    if (auto player = Services::Resolve<PlayerModel>()) {
      // A reference into the profile, so the push changes the player's own list. Searching first
      // keeps the name from being entered twice.
      auto& done = player->Profile.TriggeredTutorialsCompleted();
      if (std::find(done.begin(), done.end(), "FIRST_HAND_TUTORIAL") == done.end())
        done.push_back("FIRST_HAND_TUTORIAL");
    }
    // A template that does not load gives an empty reference, which the callers catch with their
    // assertion on the screen.
    auto prefab = Engyn::Resources::Load<BoardSceneController>("GUI_BoardScene");
    if (!prefab) return {};
    return UIStackControllerExtension::InstantiateAndPushView<BoardSceneController>(
        *Services::Resolve<UIStackController>(), prefab,
        [&](BoardSceneController& s) { s.Init(1, {}, bundle, false); });
  }
  // The screen's board once its level has started in the mode of type M.
  template <class M>
  static std::shared_ptr<M> WaitForMode(FirstLevelDriver& driver, BoardSceneController& screen) {
    // Stays null when the limit of 300 runs out or the factory made a mode of another type, so
    // callers must assert the result before using it.
    std::shared_ptr<M> mode;
    driver.WaitUntil(
        [&] {
          const auto& board = screen.BaseBoardController();
          // The board may not be there yet in the first frames, and its mode may come later still;
          // both cases read as null and the wait goes on.
          mode = board ? std::dynamic_pointer_cast<M>(board->Model().GameModeManager()) : nullptr;
          return mode != nullptr;
        },
        300);
    return mode;
  }
  // Held by the fixture, so the handlers live on after Open returns.
  std::shared_ptr<GameModeScreen> bundle;
};

TEST_F(BoardModes, TheGiantFixturePlaysToItsEndWithAPanAndAHintZoomOut) {
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  Engyn::HeadlessHost& host = game->Host();
  FirstLevelDriver driver(host);
  ASSERT_TRUE(driver.WaitForTitle());
  // A player past level 1: the hint button shows from level 2.
  Services::Resolve<PlayerModel>()->SetHighestLevelNotCompleted(2);
  Engyn::Ref<BoardSceneController> screen =
      Open(Fixture("giant-level.json", LevelType::GIANT), std::make_unique<StandardGameModeFactory>());
  ASSERT_TRUE(screen);
  auto mode = WaitForMode<GiantGameModeManager>(driver, *screen);
  ASSERT_TRUE(mode) << "the factory's mode for a giant level";
  std::shared_ptr<BaseBoardController> board = screen->BaseBoardController();
  GiantViewController& view = dynamic_cast<GiantViewController&>(mode->View());
  auto scroll = board->Config()->GiantPanelController->GiantScrollRect;
  ASSERT_TRUE(driver.WaitForWheel(*screen));
  ASSERT_TRUE(driver.WaitUntil([&] { return !view.EnterAnimation()->IsAnimating(); }, 600));
  // The entry animation ends fully zoomed out. The pan and the hint's zoom-out below only mean
  // something once the zoom has been moved away from this value.
  EXPECT_FLOAT_EQ(scroll->CurrentZoom(), view.MinPinch());

  // Zoomed in at the left edge, the right edge's word pans into view before its letters fly.
  scroll->SetCurrentZoom(1.f);
  // The content's scale follows the zoom over several frames, so the zoom gets time to settle
  // before a position is set on it.
  host.StepFrames(120);
  // Horizontal 0 is the left edge and 0.5 is halfway up, which leaves the word at the right edge
  // out of view.
  scroll->SetNormalizedPosition({0.f, 0.5f});
  host.StepFrames(2);
  // Latches the pan at the moment the word is found. Asking only in the later wait could miss a
  // pan that had already ended by then.
  bool panned = false;
  auto watch =
      board->Reveal.OnWordFoundSignal().Subscribe([&](const WordData&) { panned = panned || view.Pan(); });
  ASSERT_TRUE(driver.TraceWord(*screen, "sac"));
  ASSERT_TRUE(driver.WaitUntil([&] { return board->Model().IsWordAlreadyFound("sac"); }, 300));
  ASSERT_TRUE(driver.WaitUntil([&] { return panned || view.Pan(); }, 30)) << "a pan before the letters";
  ASSERT_TRUE(driver.WaitUntil(
      [&] { return driver.WordShown(*board, *board->Model().Level()->GetWord("sac")); }, 600));
  // The position was set to 0 above, so a value past the middle shows that the board itself moved
  // towards the word.
  EXPECT_GT(scroll->NormalizedPosition().x, 0.5f);

  // The hint zooms fully out first, then marks its tile.
  const size_t shown = driver.ShownTiles(*board);
  driver.TapPath(driver.PathOf(screen->PowerUps.HintPowerUpButton->GetSceneObject()));
  EXPECT_TRUE(view.UnPinch()) << "zooming out";
  // CurrentZoom already reads the target on the tap, while UnPinch tells that the movement is
  // still under way. That is why the new tile is waited for and not expected at once.
  EXPECT_FLOAT_EQ(scroll->CurrentZoom(), view.MinPinch());
  ASSERT_TRUE(driver.WaitUntil([&] { return driver.ShownTiles(*board) > shown; }, 600));

  const auto traced = driver.TraceRemainingWords(*screen, 600);
  ASSERT_EQ(traced.Failed, "") << "a word did not count";
  ASSERT_TRUE(driver.WaitUntil([&] { return board->LevelEnd.LevelResult() == BoardResult::Success; }, 600));
}

// Plays three steps of two words. A step's words can be traced only after its tiles have been
// added, so the loop waits for the board to grow between steps and checks the step number before
// tracing.
TEST_F(BoardModes, TheGrowingFixturePlaysStepByStepToItsEnd) {
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  Engyn::HeadlessHost& host = game->Host();
  FirstLevelDriver driver(host);
  ASSERT_TRUE(driver.WaitForTitle());
  Engyn::Ref<BoardSceneController> screen =
      Open(Fixture("growing-level.json", std::nullopt), std::make_unique<GrowingModes>());
  ASSERT_TRUE(screen);
  auto mode = WaitForMode<GrowingLayoutManager>(driver, *screen);
  ASSERT_TRUE(mode);
  std::shared_ptr<BaseBoardController> board = screen->BaseBoardController();
  ASSERT_TRUE(driver.WaitForWheel(*screen));
  // The wheel can be ready before its letters exist, and tracing a word needs the letter boxes.
  ASSERT_TRUE(driver.WaitUntil([&] { return !screen->BoardArea.LetterSelector->LetterBoxes.empty(); }, 300));
  host.StepFrames(60);  // the letters' own pop-in
  // The outer index is the mode's step number: step 0 takes "act" and "acts", step 1 "sac" and
  // "cat", step 2 "tas" and "sat".
  const std::vector<std::vector<std::string>> steps{{"act", "acts"}, {"sac", "cat"}, {"tas", "sat"}};
  size_t tiles = board->Model().TileList().size();

  for (size_t step = 0; step < steps.size(); ++step) {
    SCOPED_TRACE(step);
    // Step 0 has its tiles from the opening, so only the later steps wait. More tiles alone is not
    // enough: the mode must also report that no generation is pending.
    if (step > 0) {
      // The next step's tiles come 2.5 s after the step before it was done.
      ASSERT_TRUE(driver.WaitUntil(
          [&] { return board->Model().TileList().size() > tiles && !mode->MustGenerateBoard(); }, 300));
      // Moves the baseline up, so that the next step is measured against this step's board and not
      // against the first one.
      tiles = board->Model().TileList().size();
      host.StepFrames(90);
    }
    EXPECT_EQ(mode->CurrentStep(), static_cast<int32_t>(step));
    for (const std::string& word : steps[step]) {
      // Each word passes three stages: traced on the wheel, counted by the model, then shown on
      // the tiles. The model is ahead of the tiles, so both are waited for in this order.
      ASSERT_TRUE(driver.TraceWord(*screen, word)) << word;
      ASSERT_TRUE(driver.WaitUntil([&] { return board->Model().IsWordAlreadyFound(word); }, 600)) << word;
      ASSERT_TRUE(driver.WaitUntil(
          [&] { return driver.WordShown(*board, *board->Model().Level()->GetWord(word)); }, 600));
      host.StepFrames(30);
    }
  }
  ASSERT_TRUE(driver.WaitUntil([&] { return board->LevelEnd.LevelResult() == BoardResult::Success; }, 600));
  // The list keeps the tiles of the earlier steps, so this is the total after all three and not
  // the size of the last step.
  EXPECT_EQ(board->Model().TileList().size(), 14u);
}

TEST_F(BoardModes, GiantShotZoomedOutAfterItsEntry) {
  // SDL reads the driver name when its video starts, so this has to be set before the host is
  // created. The last argument replaces a value that is already set.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // Declared outside the boot callback that fills it, so it outlives the boot. As a local it is
  // destroyed when the test body ends, ahead of the fixture's teardown.
  std::unique_ptr<Engyn::SdlHost> sdl;
  testing::internal::CaptureStdout();
  BootHeadless(Engyn::HeadlessOptions{.screen = {kWidth, kHeight}}, [&](Engyn::Engine& engine) {
    Engyn::SdlHostOptions o;
    o.offscreen = true;
    o.width = kWidth;
    o.height = kHeight;
    sdl = std::make_unique<Engyn::SdlHost>(engine, *app, o);
  });
  testing::internal::GetCapturedStdout();
  ASSERT_TRUE(sdl);
  // One frame of the game drawn in the window: the game's step has to run between BeginFrame and
  // EndFrame for its drawing to land in the captured picture.
  auto frame = [&] {
    sdl->BeginFrame();
    game->Host().Step();
    sdl->EndFrame(false);
  };
  // The driver advances through the drawing frame instead of the plain host. Its two input
  // callbacks are empty, so in this test it can wait but neither tap nor trace.
  FirstLevelDriver driver(
      frame, [](Engyn::Vector2) {}, [](const std::vector<Engyn::Vector2>&) {});
  ASSERT_TRUE(driver.WaitForTitle());
  Engyn::Ref<BoardSceneController> screen =
      Open(Fixture("giant-level.json", LevelType::GIANT), std::make_unique<StandardGameModeFactory>());
  ASSERT_TRUE(screen);
  auto mode = WaitForMode<GiantGameModeManager>(driver, *screen);
  ASSERT_TRUE(mode);
  GiantViewController& view = dynamic_cast<GiantViewController&>(mode->View());
  ASSERT_TRUE(
      driver.WaitUntil([&] { return view.EnterAnimation() && !view.EnterAnimation()->IsAnimating(); }, 600));
  auto scroll = screen->BaseBoardController()->Config()->GiantPanelController->GiantScrollRect;
  // The zoom value jumps to its target while the content's scale catches up. Waiting until they
  // differ by less than 0.0001 keeps the picture from being taken in mid-zoom.
  ASSERT_TRUE(driver.WaitUntil(
      [&] { return std::abs(scroll->Content()->LocalScale().x - scroll->CurrentZoom()) < 1e-4f; }, 600));
  for (int i = 0; i < 3; ++i) frame();

  // Writes into the current working directory and replaces a file of the same name. A failed
  // assertion in here leaves only the lambda, so the test goes on to the next shot.
  auto write = [&](const std::string& name) {
    Engyn::Ref<Engyn::Texture2D> shot = sdl->Capture();
    ASSERT_TRUE(shot);
    const std::filesystem::path path = std::filesystem::current_path() / name;
    const std::vector<uint8_t> png = shot->EncodeToPNG();
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(png.data(), 1, png.size(), f);
    std::fclose(f);
    std::cout << "shot: " << path.string() << "\n";
  };
  write("giant.png");
  // Zoomed in at the left edge: the arrows point to the board out of view.
  scroll->SetCurrentZoom(1.f);
  // Frames go through the lambda and not through StepFrames, so that the window is redrawn while
  // the zoom and then the position settle.
  for (int i = 0; i < 90; ++i) frame();
  scroll->SetNormalizedPosition({0.f, 0.5f});
  for (int i = 0; i < 5; ++i) frame();
  write("giant-zoomed.png");
}

}  // namespace
