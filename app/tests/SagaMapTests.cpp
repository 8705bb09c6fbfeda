// The campaign played along the saga map through the real start-up, headless: the title's map
// button opens the map with level 1 over it (fast play), level 1 traced word by word with a hint,
// Next for level 2, back to the map centred on the player's node, the node pressed for level 2's
// board, and the save read again by a restart; and the same road in the desktop window on SDL's
// invisible driver, with shots of the map after the back button and of level 2's board.
#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/AppTest.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "app/tests/MapSteps.hpp"
#include "app/tests/OffscreenGame.hpp"
#include "framework/dependency/Services.hpp"
#include "game/board-screens/ui/EndLevelPopupController.hpp"
#include "game/board-screens/ui/PowerUpButtonController.hpp"
#include "game/board/BoardModel.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/map/ui/CenterButtonController.hpp"
#include "game/map/ui/MapCell.hpp"
#include "game/map/ui/MapScrollList.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/map/ui/NodeLevel.hpp"
#include "game/map/ui/NodeStateController.hpp"
#include "game/map/ui/StandardMapViewEventHandleFactory.hpp"
#include "game/model/IGameSaver.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/WordData.hpp"
#include "game/modes/infinite/InfiniteContentLevelProvider.hpp"
#include "game/modes/ui/GameModeScreen.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"

namespace {

using namespace Mossglyphs::Testing;
using ViewState = Lanternfold::GUIControl::UIViewController::ViewState;

class SagaMap : public OffscreenGame {};

NodeState StateOf(const NodeLevel& node) {
  const auto& state = node.StateController();
  if (state->BlockedVisuals() && state->BlockedVisuals()->ActiveSelf()) return NodeState::Blocked;
  return state->PlayingVisuals() && state->PlayingVisuals()->ActiveSelf() ? NodeState::Playing
                                                                          : NodeState::Completed;
}

Engyn::Ref<NodeLevel> NodeOf(const MapViewController& map, int32_t level) {
  const auto& list = map.List();
  for (MapCellViewsHolder* holder : list->VisibleHolders())
    if (Engyn::Ref<NodeLevel> node = holder->GetLevelNode(level)) return node;
  return {};
}

// Every word of the board's level traced (the word a guided level names first), a hint used after
// the first where the hint button is shown (from level 2).
void PlayLevel(FirstLevelDriver& driver, BoardSceneController& screen) {
  ASSERT_TRUE(driver.WaitForWheel(screen));
  std::shared_ptr<BaseBoardController> board = screen.BaseBoardController();
  ASSERT_TRUE(board && board->Model().Level());
  const std::vector<WordData> words = board->Model().Level()->Words();
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string next = FirstLevelDriver::NextWord(*board);
    if (next.empty()) break;
    const WordData& word =
        *std::find_if(words.begin(), words.end(), [&](const WordData& w) { return w.Word == next; });
    ASSERT_TRUE(driver.TraceWord(screen, word.Word)) << word.Word;
    ASSERT_TRUE(driver.WaitUntil([&] { return board->Model().IsWordAlreadyFound(word.Word); }, 300));
    if (!FirstLevelDriver::NextWord(*board).empty()) {
      ASSERT_TRUE(driver.WaitUntil([&] { return driver.WordShown(*board, word); }, 300));
    }
    if (i == 0 && screen.PowerUps.HintPowerUpButton->GetSceneObject().ActiveInHierarchy()) {
      const size_t shownBefore = driver.ShownTiles(*board);
      driver.TapPath(driver.PathOf(screen.PowerUps.HintPowerUpButton->GetSceneObject()));
      ASSERT_TRUE(driver.WaitUntil([&] { return driver.ShownTiles(*board) > shownBefore; }, 300));
    }
  }
}

// Level 2's hint tutorial points at the hint button, with the top bar hidden: its tap ends it.
void UseLevelTwosHint(FirstLevelDriver& driver, BoardSceneController& screen) {
  std::shared_ptr<BaseBoardController> board = screen.BaseBoardController();
  ASSERT_TRUE(board);
  const size_t shownBefore = driver.ShownTiles(*board);
  driver.TapPath(driver.PathOf(screen.PowerUps.HintPowerUpButton->GetSceneObject()));
  ASSERT_TRUE(driver.WaitUntil([&] { return driver.ShownTiles(*board) > shownBefore; }, 300));
}

TEST_F(SagaMap, PlaysAlongTheMapHeadless) {
  // Destroyed objects still held; earlier tests of this program may leave some.
  const int64_t zombiesBefore = Engyn::HeadlessHost::ZombieCount();
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  Engyn::HeadlessHost& host = game->Host();
  FirstLevelDriver driver(host);
  auto player = Lanternfold::Dependency::Services::Resolve<PlayerModel>();
  const int64_t travelBefore = player->Resources().Get(QPResourcesUtils::ResourceType::TRAVEL_POINTS);

  // The title's map button: in fast play level 1 opens at once over the map.
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  CompleteMapTutorial();  // its overlay would cover the map the road taps
  driver.TapPath(driver.PathOf(title->GetSceneObject()) + "/Middle/MapButton");
  Engyn::Ref<BoardSceneController> screen = driver.WaitForBoard();
  ASSERT_TRUE(screen);
  Engyn::Ref<MapViewController> map = Engyn::SceneObject::FindFirstComponent<MapViewController>(true);
  ASSERT_TRUE(map) << "the map is under the board";
  ASSERT_TRUE(driver.WaitForWheel(*screen));
  ASSERT_TRUE(screen->BaseBoardController() && screen->BaseBoardController()->Model().Level());
  EXPECT_EQ(screen->BaseBoardController()->Model().Level()->Level(), 1);
  PlayLevel(driver, *screen);

  // The level-complete popup counts its travel points; Next plays level 2 on the same board.
  Engyn::Ref<EndLevelPopupController> popup = driver.WaitForEndPopup();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(driver.WaitUntil(
      [&] { return popup->NextButton() && popup->NextButton()->GetSceneObject().ActiveInHierarchy(); }, 900));
  host.StepFrames(10);
  const int64_t travelEarned =
      player->Resources().Get(QPResourcesUtils::ResourceType::TRAVEL_POINTS) - travelBefore;
  EXPECT_GE(travelEarned, 0);
  driver.TapPath(driver.PathOf(popup->NextButton()->GetSceneObject()));
  ASSERT_TRUE(driver.ContinueGetAnimalPopup()) << "level 1's rescue pieces";
  std::shared_ptr<BaseBoardController> board = screen->BaseBoardController();
  ASSERT_TRUE(
      driver.WaitUntil([&] { return board->Model().Level() && board->Model().Level()->Level() == 2; }, 300));
  ASSERT_TRUE(driver.WaitForWheel(*screen));
  board.reset();
  UseLevelTwosHint(driver, *screen);

  // Back: the map appears centred on level 2, the player's node.
  driver.TapPath(driver.PathOf(Engyn::RefCast<TopBarController>(screen->TopBarArea.TopBar)
                                   ->TopBarView()
                                   ->BackButton->GetSceneObject()));
  ASSERT_TRUE(driver.WaitUntil([&] { return !screen; }, 300)) << "the board screen is left and destroyed";
  ASSERT_TRUE(driver.WaitUntil([&] { return map->State() == ViewState::Shown && !map->Blocked(); }, 600));
  EXPECT_TRUE(map->List()->IsLevelVisible(2));
  Engyn::Ref<NodeLevel> one = NodeOf(*map, 1);
  Engyn::Ref<NodeLevel> two = NodeOf(*map, 2);
  ASSERT_TRUE(one && two);
  EXPECT_EQ(StateOf(*one), NodeState::Completed);
  EXPECT_EQ(StateOf(*two), NodeState::Playing);
  EXPECT_EQ(two->NodeButton()->GetSceneObject().Name(), "PlayerNode");
  auto centre = map->GetComponentInChildren<CenterButtonController>(true);
  ASSERT_TRUE(centre);
  EXPECT_FLOAT_EQ(centre->GetSceneObject().GetComponent<Engyn::CanvasGroup>()->Alpha(), 0.f)
      << "the centre button hides while the level is in view";

  // The player's node opens level 2's board.
  driver.TapPath(driver.PathOf(two->NodeButton()->GetSceneObject()));
  screen = driver.WaitForBoard();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(driver.WaitForWheel(*screen));
  ASSERT_TRUE(screen->BaseBoardController() && screen->BaseBoardController()->Model().Level());
  EXPECT_EQ(screen->BaseBoardController()->Model().Level()->Level(), 2);

  // Saved, then read by a restart on the same data folder.
  Lanternfold::Dependency::Services::Resolve<IGameSaver>()->SaveGame();
  EXPECT_EQ(player->HighestLevelNotCompleted(), 2);
  std::weak_ptr<Engyn::EngineObject> wList = map->List().Owner();
  std::weak_ptr<Engyn::EngineObject> wNode = two.Owner();
  std::weak_ptr<Engyn::EngineObject> wScreen = screen.Owner();
  screen = {};
  map = {};
  one = two = {};
  centre = {};
  title = {};
  popup = {};
  player.reset();
  game.reset();
  // Nothing of the map's list or of the board screen left open outlives the game.
  EXPECT_TRUE(wList.expired());
  EXPECT_TRUE(wNode.expired());
  EXPECT_TRUE(wScreen.expired());
  EXPECT_LE(Engyn::HeadlessHost::ZombieCount(), zombiesBefore) << "nothing destroyed stays held";
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  auto again = Lanternfold::Dependency::Services::Resolve<PlayerModel>();
  EXPECT_EQ(again->HighestLevelNotCompleted(), 2);
  EXPECT_EQ(again->Resources().Get(QPResourcesUtils::ResourceType::TRAVEL_POINTS),
            travelBefore + travelEarned);
}

// The map pushed by the test, as the title or an event's launcher pushes it, settled.
Engyn::Ref<MapViewController> PushMap(FirstLevelDriver& driver,
                                      const std::function<void(MapViewController&)>& setup) {
  auto stack = Lanternfold::Dependency::Services::Resolve<Lanternfold::GUIControl::UIStackController>();
  Engyn::Ref<MapViewController> map = UIStackControllerExtension::InstantiateAndPushView<MapViewController>(
      *stack, MapViewController::LoadPrefab(), setup);
  if (map) driver.WaitUntil([&] { return map->State() == ViewState::Shown && !map->Blocked(); }, 600);
  return map;
}

bool PlaysInfiniteContent(const BoardSceneController& screen) {
  return screen.Handlers() &&
         dynamic_cast<InfiniteContentLevelProvider*>(&screen.Handlers()->Definition().LevelProvider());
}

TEST_F(SagaMap, ALevelBeyondTheShownCellsIsLaunchedAsInfiniteContent) {
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  FirstLevelDriver driver(game->Host());
  ASSERT_TRUE(driver.WaitForTitle());
  Engyn::Ref<MapViewController> map =
      PushMap(driver, [](MapViewController& view) { view.SetupView(false, {}, false); });
  ASSERT_TRUE(map);
  ASSERT_FALSE(map->Blocked());
  const int32_t beyond = 20 * 25 + 1;  // the shipped map's 25 cells of 20 levels
  ASSERT_EQ(map->List()->CellIndexFromLevel(beyond), 0) << "the coming-soon item";
  const std::shared_ptr<GameModeScreen> shown = map->Bundle();
  map->LoadLevel(beyond);
  Engyn::Ref<BoardSceneController> screen = driver.WaitForBoard();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(PlaysInfiniteContent(*screen));
  EXPECT_NE(screen->Handlers(), shown) << "a campaign launch makes a new bundle";
}

// Past the campaign's end the title's level button plays the infinite content, and the board says
// so to whoever asks its game type (the tile modifiers, the advert requests).
TEST_F(SagaMap, PastTheCampaignsEndTheTitlesLevelIsPlayedAsInfiniteContent) {
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  FirstLevelDriver driver(game->Host());
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  auto player = Lanternfold::Dependency::Services::Resolve<PlayerModel>();
  player->SetHighestLevelNotCompleted(20 * 25 + 1);
  title->Play();
  Engyn::Ref<BoardSceneController> screen = driver.WaitForBoard();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(PlaysInfiniteContent(*screen));
  ASSERT_TRUE(screen->BaseBoardController());
  EXPECT_EQ(screen->BaseBoardController()->Model().CurrentGameType(),
            BoardModel::GameType::SAGA_MAP_INFINITE);
}

TEST_F(SagaMap, AnEventMapKeepsItsBundleForEveryLaunch) {
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  FirstLevelDriver driver(game->Host());
  ASSERT_TRUE(driver.WaitForTitle());
  std::shared_ptr<GameModeScreen> bundle = StandardMapViewEventHandleFactory::CreateEventHandler(false);
  auto levels = Lanternfold::Dependency::Services::Resolve<LevelManager>()->Levels();
  Engyn::Ref<MapViewController> map =
      PushMap(driver, [&](MapViewController& view) { view.SetupEventView(false, levels, bundle, nullptr); });
  ASSERT_TRUE(map);
  auto stack = Lanternfold::Dependency::Services::Resolve<Lanternfold::GUIControl::UIStackController>();
  for (int32_t level : {1, 2}) {
    ASSERT_TRUE(driver.WaitUntil([&] { return map->State() == ViewState::Shown && !map->Blocked(); }, 600));
    map->LoadLevel(level);
    Engyn::Ref<BoardSceneController> screen = driver.WaitForBoard();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Handlers(), bundle) << level;
    EXPECT_FALSE(PlaysInfiniteContent(*screen));
    stack->Pop();
    ASSERT_TRUE(driver.WaitUntil([&] { return !screen; }, 300)) << "the board is left";
  }
}

TEST_F(SagaMap, OffscreenShots) {
  BootOffscreen();
  ASSERT_TRUE(sdl);
  ASSERT_EQ(sdl->VideoDriver(), "offscreen");
  FirstLevelDriver driver = SdlDriver();

  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  CompleteMapTutorial();  // its overlay would cover the map the road taps
  driver.TapPath(driver.PathOf(title->GetSceneObject()) + "/Middle/MapButton");
  Engyn::Ref<BoardSceneController> screen = driver.WaitForBoard();
  ASSERT_TRUE(screen);
  PlayLevel(driver, *screen);
  Engyn::Ref<EndLevelPopupController> popup = driver.WaitForEndPopup();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(driver.WaitUntil(
      [&] { return popup->NextButton() && popup->NextButton()->GetSceneObject().ActiveInHierarchy(); }, 900));
  Frames(10);
  driver.TapPath(driver.PathOf(popup->NextButton()->GetSceneObject()));
  ASSERT_TRUE(driver.ContinueGetAnimalPopup()) << "level 1's rescue pieces";
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        return screen->BaseBoardController()->Model().Level() &&
               screen->BaseBoardController()->Model().Level()->Level() == 2;
      },
      300));
  ASSERT_TRUE(driver.WaitForWheel(*screen));
  UseLevelTwosHint(driver, *screen);

  // Back to the map: the shot once it has settled.
  driver.TapPath(driver.PathOf(Engyn::RefCast<TopBarController>(screen->TopBarArea.TopBar)
                                   ->TopBarView()
                                   ->BackButton->GetSceneObject()));
  ASSERT_TRUE(driver.WaitUntil([&] { return !screen; }, 300));
  Engyn::Ref<MapViewController> map = Engyn::SceneObject::FindFirstComponent<MapViewController>(true);
  ASSERT_TRUE(map);
  ASSERT_TRUE(driver.WaitUntil([&] { return map->State() == ViewState::Shown && !map->Blocked(); }, 600));
  Frames(90);  // the scroll canvas's fade
  Shot("map-level2.png");
  ASSERT_TRUE(lastShot);
  Engyn::Ref<NodeLevel> one = NodeOf(*map, 1);
  Engyn::Ref<NodeLevel> two = NodeOf(*map, 2);
  ASSERT_TRUE(one && two);
  // Level 1's node shows the normal level picture's body, untinted (completed), below its label.
  const Engyn::Color32 completed = PixelAt(one->NodeButton()->GetSceneObject(), 0.f, -0.36f);
  EXPECT_TRUE(Near(completed, Engyn::Color32(70, 165, 110, 255))) << Text(completed);
  // The player's node wears the playing ring.
  const Engyn::Color32 ring = PixelAt(*two->StateController()->PlayingVisuals(), 0.445f, 0.f);
  EXPECT_TRUE(Near(ring, Engyn::Color32(255, 214, 64, 255))) << Text(ring);

  driver.TapPath(driver.PathOf(two->NodeButton()->GetSceneObject()));
  screen = driver.WaitForBoard();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(driver.WaitForWheel(*screen));
  Frames(10);
  Shot("board-level2.png");
  EXPECT_EQ(screen->BaseBoardController()->Model().Level()->Level(), 2);
}

}  // namespace
