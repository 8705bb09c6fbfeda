// A frame of the board's head-up display drawn off-screen for a person to look at: hint letters
// on their way from the hint button to the tiles, a coin burst rising to the gold counter, a
// board message and the feedback line over the three power-up buttons with their counts and
// prices. The file goes to the test's folder; its path is printed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "framework/login/EmptyLoginService.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "game/board-screens/DictionaryQueryManager.hpp"
#include "game/board-screens/OxfordGameDictionaryController.hpp"
#include "game/board-screens/tests/BoardScreensTestSupport.hpp"
#include "game/board-screens/tests/CollectibleTestSupport.hpp"
#include "game/board-screens/tests/HazardItemsTestSupport.hpp"
#include "game/board-screens/ui/BombCollectible.hpp"
#include "game/board-screens/ui/BonusWordsPopupController.hpp"
#include "game/board-screens/ui/CustomTravelParticleController.hpp"
#include "game/board-screens/ui/DictionaryViewController.hpp"
#include "game/board-screens/ui/MessageSystemController.hpp"
#include "game/board-screens/ui/SquirrelCollectible.hpp"
#include "game/board-screens/ui/TextFeedbackController.hpp"
#include "game/board-screens/ui/TravelingLetterHint.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/map/tests/DailyTestSupport.hpp"
#include "game/map/tests/ModeHandlerFakes.hpp"
#include "game/model/DailyPuzzleCollection.hpp"
#include "game/model/FinishedLevelModel.hpp"
#include "game/modes/daily/ui/DailyPuzzleEndLevelPopupController.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace {

using namespace BoardScreensTest;
namespace fs = std::filesystem;

// Brings board scenes and popups to a chosen moment and writes what they look like to image files.
// The fixtures pair the stepping host with an off-screen SDL host on the same engine: the tests
// advance the first by frames or until a condition holds, then pass both to WriteReviewFrame. The
// checks cover only the way to that moment and that a file of more than 1000 bytes came out, so
// the look itself is left to a person. Tests skip themselves where the review font is missing.
struct FramesTest : Fixture {
  Engyn::SdlHost sdl{host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(1080, 1920)};
};

TEST_F(FramesTest, TheHudWithLettersAndCoinsInFlight) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  // The player set up next is at level 12, past the two limits of 1 and below the 30 for lighting.
  // The pool holds two hint_power_up and no other power-up, so the buttons do not all have a count
  // to show.
  SetConfig(
      R"({"hint_cost": {"gold": 25}, "select_hint_cost": {"gold": 40}, "super_hint_cost": {"gold": 60}})",
      R"({"min_level_for_hint": 1, "min_level_for_select_hint": 1, "min_level_for_lighting": 30})");
  SetPlayer(ResourcePool{{"gold", 120}, {"hint_power_up", 2}, {"travel_points", 340}}, 12);
  auto scene = Engyn::Instantiate(HudSceneTemplate());
  host.Step();
  // Dereferences the result unchecked, so each path used must exist in the HUD template.
  auto find = [&](const std::string& path) -> Engyn::Transform& { return *scene->GetTransform().Find(path); };
  // With auto the braces make a std::initializer_list, which needs both elements to be of one
  // type. Its array lives as long as the variable, so the later loops may use it.
  auto tiles = {find("Canvas/Board/Tile0").GetSceneObject().GetComponent<Tile>(),
                find("Canvas/Board/Tile1").GetSceneObject().GetComponent<Tile>()};
  const char* letters[] = {"O", "K"};
  int i = 0;
  for (const auto& tile : tiles) tile->Cell()->SetLetter(letters[i++]);
  host.Step();

  auto burst =
      Engyn::Instantiate(Engyn::Resources::Load<CustomTravelParticleController>("Board/TravelParticles"),
                         &find("Canvas/Flights"));
  burst->GetComponent<Engyn::RectTransform>()->SetAnchoredPosition({200, -420});
  host.Step();
  burst->Animate(40, nullptr, find("Canvas/TopBar").GetSceneObject().GetComponent<TopBarController>(),
                 Engyn::Resources::Load<TravelingElementUIExtension>("Board/TravelingCoin"),
                 QPResourcesUtils::ResourceType::GOLD,
                 Engyn::Resources::Load<Engyn::Sprite>("ResourceIcons/coin_icon"));
  find("Canvas/Message")
      .GetSceneObject()
      .GetComponent<MessageSystemController>()
      ->Animate(Tid("alert_ok"), {}, MessageSystemController::kToastColor, 3.f);
  auto feedback = find("Canvas/Feedback").GetSceneObject().GetComponent<TextFeedbackController>();
  // Init comes first because it hides the line and drops its messages. The message after it has no
  // timer, so it cannot run out before the picture is taken.
  feedback->Init();
  feedback->ShowIndefinitely("rate_button_cancel");
  // The burst risen, its coins spawned and leaving; then the letters sent, caught halfway.
  host.StepUntil([&] { return Engyn::Time::time() >= 1.35f; }, 200);
  auto button = find("Canvas/HintButton").GetSceneObject().GetComponent<Engyn::RectTransform>();
  for (const auto& tile : tiles) {
    auto letter = Engyn::Instantiate(Engyn::Resources::Load<TravelingLetterHint>("Board/TravelingLetterHint"),
                                     &find("Canvas/Flights"));
    // Put on the button before TravelTo, so that the flight starts there.
    letter->GetTransform().SetPosition(button->Position());
    letter->Setup(tile, button);
    letter->TravelTo(tile->Center(), true);
  }
  // 24 frames are 0.4 s at 1/60 s each; a longer wait would catch the letters nearer their tiles
  // or already landed.
  host.StepFrames(24);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "hud-letters-and-coins");
  // An empty path has to stop the test here, because file_size throws when there is no such file.
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u);
}

// The items' fixture level before its first word: a bag, a power-up and a resource on their tiles.
struct ItemsFrame : CollectibleTest::ItemsFixture {
  // Repeated in this fixture because it derives from the items' own base and not from the one
  // above.
  Engyn::SdlHost sdl{host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(1080, 1920)};
};

TEST_F(ItemsFrame, TheItemsLevelBeforeItsFirstWord) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  // Has to come before the lines that use hud and before Play.
  SetUpItems();
  // The test scene's own two tiles would stand beside the level's.
  hud->GetTransform().Find("Canvas/Board")->GetSceneObject().SetActive(false);
  Play(CollectibleTest::FixtureLevel("ItemsLevel.json"));
  Seconds(1.5);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "board-items");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u);
}

// A bomb level declined, caught in its blast, and a squirrel level caught with the coins in the
// air: the board on the scene's camera canvas, as the board screen draws it.
struct HazardFrames : CollectibleTest::HazardsFixture {
  Engyn::SdlHost sdl{host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(1080, 1920)};
  // Each hazard test calls this before it plays a level: it builds the hazards scene, hides what
  // would stand in the picture and moves the board from its own canvas setup to the scene's
  // camera.
  void SetUpOnCamera() {
    SetUpHazards();
    hud->GetTransform().Find("Canvas/Board")->GetSceneObject().SetActive(false);
    auto onCanvas = canvas->GetComponent<Engyn::Canvas>();
    // The render mode, the camera and the plane distance belong together: the canvas is drawn
    // through UICamera, at a distance that keeps it before the backdrop.
    onCanvas->SetRenderMode(Engyn::RenderMode::ScreenSpaceCamera);
    onCanvas->SetWorldCamera(
        hud->GetTransform().Find("UICamera")->GetSceneObject().GetComponent<Engyn::Camera>());
    // In front of the scene's backdrop.
    onCanvas->SetPlaneDistance(50.f);
    onCanvas->SetSortingOrder(10);
    // The wheel is the board screen's, below the board; here it would stand over it.
    wheel->GetSceneObject().SetActive(false);
  }
};

TEST_F(HazardFrames, TheBombsBlast) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  SetUpOnCamera();
  PlayLevel(CollectibleTest::FixtureLevel("BombLevel.json"));
  // Three entries of the same word bring this fixture level to the replay offer, with half a
  // second of play after each.
  for (int i = 0; i < 3; ++i) {
    Validate("tsar");
    Seconds(0.5);
  }
  // Asserted, not expected: without the offer on screen the picture would show the wrong moment
  // and there would be nothing to decline.
  ASSERT_TRUE(Until([&] { return replay->Shown(); }, 3));
  const std::string exploding = Engyn::WriteReviewFrame(sdl, host, "bomb-exploding");
  ASSERT_FALSE(exploding.empty());
  // Declining the offer is what lets the bomb go off. The explosion sound then marks the start of
  // the blast, which is more exact than a fixed wait.
  replay->OnNoPressed();
  ASSERT_TRUE(Until([&] { return Played(BombCollectible::kExplodeSound) > 0; }, 2));
  // The tiles a few frames into their flight off the board.
  Frames(2);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "bomb-blast");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u);
}

TEST_F(HazardFrames, TheSquirrelsCoinsInTheAir) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  SetUpOnCamera();
  PlayLevel(CollectibleTest::FixtureLevel("SquirrelLevel.json"));
  auto squirrel = ItemAt<SquirrelCollectible>(2, 1);
  // The squirrel is used through this pointer below, so a level without one at that place must end
  // the test here.
  ASSERT_TRUE(squirrel);
  Validate("tsar");
  Seconds(1);
  const std::string resting = Engyn::WriteReviewFrame(sdl, host, "squirrel-on-the-board");
  ASSERT_FALSE(resting.empty());
  // Reveals the letter directly, without entering another word; this is what sends the squirrel's
  // coins off.
  board->Tiles.TileView(squirrel->GetTile())->RevealLetter();
  // The first coin in the air, the squirrel still there.
  ASSERT_TRUE(Until(
      [&] {
        // The size is tested first, so the first coin is not read while the list is still empty.
        // An active object means that the coin has started.
        return squirrel->Coins().size() == 2 && squirrel->Coins()[0]->CollectibleObject()->ActiveSelf();
      },
      3));
  // A few more frames take the coin clear of its starting point.
  Frames(4);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "squirrel-coins");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u);
}

// The bonus-words popup collecting, then mid-claim with coins flying to the counter over its
// fake top bar; the definitions popup on its second page: at the phone's size and a tall one.
struct PopupFrames : Fixture, testing::WithParamInterface<std::pair<int, int>> {
  Engyn::SdlHost sdl;
  std::shared_ptr<Lanternfold::Network::FakeHttpClient> http =
      std::make_shared<Lanternfold::Network::FakeHttpClient>();
  std::shared_ptr<Lanternfold::Login::EmptyLoginService> login =
      std::make_shared<Lanternfold::Login::EmptyLoginService>();
  std::shared_ptr<DictionaryQueryManager> manager;
  Ref<Engyn::SceneObject> board;

  // Passing false to the base holds back the start of the root, so that the bindings below can be
  // added before StartRoot runs. The window size comes from the test parameter, width first.
  PopupFrames()
      : Fixture(false),
        sdl(host.GetEngine(), Engyn::App::Current(),
            Engyn::OffscreenOptions(GetParam().first, GetParam().second)) {
    // The same address has to be used where the HTTP answers are scripted, or the definitions
    // would not be found.
    login->SetBaseUrl("https://api.example/");
    manager = std::make_shared<DictionaryQueryManager>(
        std::make_shared<OxfordGameDictionaryController>(http, login, playerModel, languages));
    // The wrapper calls a copy of the old function. Calling extraBindings inside it would call the
    // wrapper itself without end.
    auto base = extraBindings;
    extraBindings = [this, base](Lanternfold::Dependency::IBindingContainer& c) {
      base(c);
      c.Bind<DictionaryQueryManager>().ToInstance(manager);
      // The stack is looked up when something asks for it, not when the binding is made. The
      // pointer handed out shares ownership with the stack's owner while pointing at the
      // controller.
      c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) {
            return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
          });
    };
    StartRoot();
    // The first goal is 5 bonus words for 10 gold. The test starts with 3, which leaves the popup
    // collecting, and later adds 4; the 7 pass the goal and allow a claim.
    SetConfig(R"({"bonus_words_progression": [5, 10], "bonus_words_gold_rewards": [10, 15]})", "{}");
  }
  // The shipped board screen's look under the popups: its background and top bar.
  void PushBoardScreen() {
    auto screen = Engyn::Instantiate(HudSceneTemplate());
    auto canvas = screen->GetTransform().Find("Canvas");
    auto controller = canvas->GetSceneObject().AddComponent<Lanternfold::GUIControl::UIViewController>();
    stack->PushImmediate(controller);
    board = screen;
    host.Step();
  }
  // The size in the name keeps the runs at different sizes from overwriting each other's pictures.
  std::string Write(const std::string& name) {
    return Engyn::WriteReviewFrame(
        sdl, host, name + "-" + std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second));
  }
};

TEST_P(PopupFrames, TheBonusWordsAndDefinitionsPopups) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  std::vector<std::string> files;
  SetPlayer(ResourcePool{{"gold", 120}, {"bonus_words", 3}}, 4);
  playerModel->InitServiceDependencies();
  // Stored under level 4 and variant 0, the same numbers that both bonus-words popups get in Init.
  playerModel->FinishedLevelsData()[4] = std::make_shared<FinishedLevelModel>(
      FinishedLevelModel::ByVariant<std::vector<std::string>>{
          {0, {"ODE", "DOE", "TOED", "DOTE", "NOTE", "TONE", "DEN", "END", "NET", "TEN", "DON"}}},
      FinishedLevelModel::ByVariant<FinishedLevelModel::Grid>{}, false);
  PushBoardScreen();

  auto collecting = Engyn::Instantiate(BonusWordsPopupController::LoadTemplate());
  stack->Push(Ref<Lanternfold::GUIControl::UIViewController>(collecting));
  collecting->Init(4, 0, nullptr);
  ASSERT_TRUE(Settle());
  host.StepFrames(2);
  files.push_back(Write("bonus-words-collecting"));
  // The popup is closed and given time to leave before the next is pushed, so two popups never
  // share a picture.
  collecting->Close();
  ASSERT_TRUE(Settle());
  host.StepFrames(30);

  QPResourcesUtils::ModifyResource(*playerModel, QPResourcesUtils::ResourceType::BONUS_WORD, 4, false);
  auto completed = Engyn::Instantiate(BonusWordsPopupController::LoadTemplate());
  stack->Push(Ref<Lanternfold::GUIControl::UIViewController>(completed));
  completed->Init(4, 0, nullptr);
  ASSERT_TRUE(Settle());
  files.push_back(Write("bonus-words-completed"));
  completed->OnClaim();
  host.StepFrames(24);  // the first coins well on their way, the last ones not started yet
  files.push_back(Write("bonus-words-claiming"));
  // The claim has to finish before the next popup, or its coins could still be in flight over the
  // definitions.
  ASSERT_TRUE(host.StepUntil([&] { return completed->FinishRan(); }, 300));
  ASSERT_TRUE(Settle());
  host.StepFrames(30);

  // Scripted before the popup's Init, so the answer is ready when the words are asked for. In a
  // raw string both backslashes reach the JSON, where they stand for one, so the definition holds
  // a backslash and an n, not a line break.
  http->On("https://api.example/", 200,
           R"({"ODE": "A lyric poem, typically one in the form of an address to a particular subject.",
               "DOE": "A female deer or reindeer, or the female of some other animals.\\nAlso used of a hare or rabbit.",
               "NOTE": "A brief record of facts, topics or thoughts, written down as an aid to memory."})");
  auto definitions = Engyn::Instantiate(Engyn::Resources::Load<DictionaryViewController>("DictionaryPopup"));
  stack->Push(Ref<Lanternfold::GUIControl::UIViewController>(definitions));
  definitions->Init({"ODE", "DOE", "NOTE"}, DictionaryRequestSource::UI_LEVEL);
  ASSERT_TRUE(Settle());
  host.StepFrames(2);
  // Moves from ODE to DOE, whose definition is in two parts.
  definitions->NextPage();
  host.StepFrames(30);
  files.push_back(Write("definitions"));
  definitions->Close();
  ASSERT_TRUE(Settle());
  host.StepFrames(30);

  http->ClearScripts();  // offline: every word fails
  auto empty = Engyn::Instantiate(Engyn::Resources::Load<DictionaryViewController>("DictionaryPopup"));
  stack->Push(Ref<Lanternfold::GUIControl::UIViewController>(empty));
  // Uses a word that the earlier answer did not contain, so no definition from before can fill the
  // page.
  empty->Init({"ZZZ"}, DictionaryRequestSource::UI_LEVEL);
  ASSERT_TRUE(Settle());
  host.StepFrames(2);
  files.push_back(Write("definitions-empty"));

  // Checked at the end, so one failed write does not keep the later pictures from being made.
  for (const auto& file : files) {
    ASSERT_FALSE(file.empty());
    EXPECT_GT(fs::file_size(file), 1000u) << file;
  }
}

// The daily puzzle's end popup over the board screen on a first completion: three stars and the
// daily reward, once its flight has landed and the next button shows.
TEST_P(PopupFrames, TheDailyPuzzleEndPopup) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  SetPlayer(ResourcePool{{"gold", 120}}, 12);
  auto levels = std::make_shared<LevelManager>();
  game->SetLevelManager(levels);
  // The smallest settings that the daily mode can show here: each list has one entry, so the
  // weight of the daily reward has nothing to choose between.
  auto config = Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>();
  config->Set("daily_puzzles_v2", DailyTest::Json(R"({"config": [{"words_amount": 1, "reward_data": [1]}],
      "monthly_rewards_v2": [{"month": 0, "rewarded_days": [5], "rewards": [{"gold": 10}]}],
      "daily_rewards": [{"rewards": {"gold": 10}, "weight": 1}]})"));
  game->Parse(config);
  // The tab holds a single puzzle, for the same day that the popup's Init looks up below; the two
  // must be changed together.
  levels->HandleTab(LevelManager::LevelType::DAILY,
                    *LevelManager::TabContent(Lanternfold::Attributes::JsonAttrParser().ParseString(
                        DailyTest::PuzzleTab(2026, 12, {29}))));
  PushBoardScreen();
  ModeFakes::Parts parts;
  // The cast is unchecked and holds only while Parts creates this fake as its handler. The flag is
  // set before Build puts the parts together.
  static_cast<ModeFakes::FakeEndLevelPopupHandler*>(parts.endLevelPopup.get())->reward = true;
  auto bundle = parts.Build();
  auto popup = Engyn::Instantiate(
      Engyn::Resources::Load<DailyPuzzleEndLevelPopupController>("DailyPuzzleEndLevelPopup"));
  stack->Push(Ref<Lanternfold::GUIControl::UIViewController>(popup));
  // The popup gets a bare pointer to the bundle, so the local that owns it must stay alive until
  // the last frame is drawn. The top bar comes from the board screen pushed earlier.
  popup->Init(game->DailyPuzzles()->GetPuzzleForDay(Lanternfold::Utils::DateTime(2026, 12, 29)), 3,
              board->GetComponentInChildren<TopBarView>(true), nullptr, bundle.get());
  // Completion is reached before the stars and the reward have finished, hence the further 90
  // frames, 1.5 s at 1/60 s each.
  ASSERT_TRUE(host.StepUntil([&] { return popup->AlreadyComplete(); }, 600));
  host.StepFrames(90);
  const std::string file = Write("daily-complete");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

// Without this the TEST_P bodies would not run at all. Two tests at two sizes make four runs, and
// the lambda names them by size, as in 540x960, because GoogleTest accepts only letters, digits
// and underscores there.
INSTANTIATE_TEST_SUITE_P(BoardScreens, PopupFrames,
                         testing::Values(std::pair{540, 960}, std::pair{1080, 2340}), [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
