// The map's first tutorial through the real start-up, headless: a new player at level 2 on a
// settled map gets the darkened map, the arrow at the player's node and the text with its
// button; a tap on the button completes it into the save, and after a restart the map shows none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "app/tests/AppTest.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "app/tests/MapSteps.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/tutorial/ITutorialManager.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/shell/ui/GameLoadingController.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/tutorials/ui/BoardTutorialManager.hpp"
#include "game/tutorials/ui/GUITutorialController.hpp"
#include "game/tutorials/ui/SimpleTutorialSteps.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/Testkit.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Mossglyphs::Testing::FirstLevelDriver;

class Tutorials : public Mossglyphs::Testing::AppTest {};

std::string SavedTutorials() {
  auto record = Services::Resolve<PlayerModel>()->TutorialManagerModel();
  auto* player = dynamic_cast<Lanternfold::Tutorial::TutorialPlayerModel*>(record.get());
  return player ? Lanternfold::Attributes::JsonAttrSerializer().SerializeString(player->Serialize())
                : std::string();
}

TEST_F(Tutorials, NodeMapTutorialHeadless) {
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  Engyn::HeadlessHost& host = game->Host();
  FirstLevelDriver driver(host);
  ASSERT_TRUE(driver.WaitForTitle());
  EXPECT_FALSE(GUITutorialController::Instance()) << "nothing on the title of a new player";

  Engyn::Ref<MapViewController> map = Mossglyphs::Testing::OpenMapAtLevel(driver, 2, true);
  ASSERT_TRUE(map);
  ASSERT_TRUE(driver.WaitUntil([] { return static_cast<bool>(GUITutorialController::Instance()); }, 600))
      << "the tutorial comes once the map is stable";
  EXPECT_FALSE(map->Blocked()) << "only on the settled map";
  Engyn::Ref<GUITutorialController> overlay = GUITutorialController::Instance();
  ASSERT_TRUE(driver.WaitUntil(
      [&] { return overlay->Elements().TextWithButton->GetSceneObject().ActiveSelf(); }, 120));
  const auto& parts = overlay->Elements();
  EXPECT_TRUE(parts.BlackBackground->ActiveSelf());
  EXPECT_TRUE(parts.Arrow->GetSceneObject().ActiveSelf());
  EXPECT_EQ(parts.TextWithButton->Text()->Text(), "Tap your level to play it");
  EXPECT_EQ(parts.TextWithButton->ButtonText()->Text(), "Got it");
  Engyn::Ref<Engyn::SceneObject> node = Engyn::SceneObject::Find("PlayerNode");
  ASSERT_TRUE(node) << "the player's node is on screen";
  // On the screen, the arrow stands just above the node.
  auto* nodeRect = dynamic_cast<Engyn::RectTransform*>(&node->GetTransform());
  ASSERT_TRUE(nodeRect);
  const Engyn::Vector2 nodePoint = Engyn::testkit::ScreenPointOf(*nodeRect);
  const Engyn::Vector2 arrowPoint = Engyn::testkit::ScreenPointOf(*parts.Arrow->Arrow());
  EXPECT_NEAR(arrowPoint.x, nodePoint.x, 20.f);
  EXPECT_GT(arrowPoint.y, nodePoint.y + 20.f) << "above it (screen y grows upward)";
  EXPECT_LT(arrowPoint.y, nodePoint.y + 200.f);
  std::printf("node %s at %.0f,%.0f; arrow at %.0f,%.0f\n", FirstLevelDriver::PathOf(*node).c_str(),
              nodePoint.x, nodePoint.y, arrowPoint.x, arrowPoint.y);
  auto tutorials = Services::Resolve<Lanternfold::Tutorial::ITutorialManager>();
  ASSERT_TRUE(tutorials);
  EXPECT_TRUE(tutorials->HasActive());

  driver.TapObject(parts.TextWithButton->Button()->GetSceneObject());
  ASSERT_TRUE(driver.WaitUntil([] { return !GUITutorialController::Instance(); }, 60))
      << "the tap completes it";
  host.StepFrames(2);
  EXPECT_FALSE(overlay) << "the overlay is gone";
  EXPECT_FALSE(tutorials->HasActive());
  EXPECT_TRUE(tutorials->HasCompletedTutorial("node_map_tutorial"));
  EXPECT_NE(SavedTutorials().find(R"("finished_tutorials":["node_map_tutorial"])"), std::string::npos)
      << SavedTutorials();

  // A restart (a long stay in the background) and the map again: no overlay.
  host.Input().Pause(true);
  host.Step();
  host.Clock().AdvanceWall(1801);
  host.Input().Pause(false);
  ASSERT_TRUE(host.StepUntil(
      [] { return static_cast<bool>(Engyn::SceneObject::FindFirstComponent<GameLoadingController>()); }, 10))
      << "back to the loading screen";
  ASSERT_TRUE(host.StepUntil(
      [] { return !Engyn::SceneObject::FindFirstComponent<GameLoadingController>(true); }, 900));
  ASSERT_TRUE(driver.WaitForTitle());
  map = Mossglyphs::Testing::OpenMapAtLevel(driver, 2, true);
  ASSERT_TRUE(map);
  host.StepFrames(120);
  EXPECT_FALSE(GUITutorialController::Instance());
  EXPECT_TRUE(Services::Resolve<Lanternfold::Tutorial::ITutorialManager>()->HasCompletedTutorial(
      "node_map_tutorial"));
  for (const auto& message : host.Log().Messages(Engyn::LogType::Error)) ADD_FAILURE() << message;
}

// The board's tutorials through the real start-up, headless: level 1 is guided word by word;
// level 2 opens with the arrow on the hint button, whose tap spends a hint and records the
// tutorial; level 3 points at the shuffle button the same way; after a restart none shows again.
class BoardTutorials : public Mossglyphs::Testing::AppTest {
 protected:
  // The step of that name under the screen's tutorial manager.
  static Engyn::Ref<SimpleArrowButtonClickTutorialStep> Step(const BoardSceneController& screen,
                                                             const std::string& name) {
    const auto& manager = screen.BoardArea.BoardTutorialManager;
    if (!manager) return {};
    // Inactive steps too (a find by path sees active objects only).
    Engyn::Ref<Engyn::Transform> object = manager->GetTransform().Find(name);
    return object ? object->GetSceneObject().GetComponent<SimpleArrowButtonClickTutorialStep>()
                  : Engyn::Ref<SimpleArrowButtonClickTutorialStep>();
  }
  static bool Recorded(const std::string& name) {
    const auto& done = Services::Resolve<PlayerModel>()->Profile.TriggeredTutorialsCompleted();
    return std::find(done.begin(), done.end(), name) != done.end();
  }
  // A long stay in the background restarts the game to its title.
  bool Restart(FirstLevelDriver& driver) {
    Engyn::HeadlessHost& host = game->Host();
    host.Input().Pause(true);
    host.Step();
    host.Clock().AdvanceWall(1801);
    host.Input().Pause(false);
    if (!host.StepUntil(
            [] { return static_cast<bool>(Engyn::SceneObject::FindFirstComponent<GameLoadingController>()); },
            10))
      return false;
    if (!host.StepUntil([] { return !Engyn::SceneObject::FindFirstComponent<GameLoadingController>(true); },
                        900))
      return false;
    return static_cast<bool>(driver.WaitForTitle());
  }
  // The level given played from the title, its intro over.
  Engyn::Ref<BoardSceneController> OpenLevel(FirstLevelDriver& driver, int32_t level) {
    Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
    if (!title) return {};
    Services::Resolve<PlayerModel>()->SetHighestLevelNotCompleted(level);
    return driver.PlayFromTitle(*title);
  }
};

TEST_F(BoardTutorials, HintThenShuffleHeadless) {
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  Engyn::HeadlessHost& host = game->Host();
  FirstLevelDriver driver(host);
  ASSERT_TRUE(driver.WaitForTitle());

  // Level 2: the hint tutorial, its arrow moving, the shuffle button not yet shown.
  Engyn::Ref<BoardSceneController> screen = OpenLevel(driver, 2);
  ASSERT_TRUE(screen);
  auto hint = Step(*screen, "HintTutorial");
  ASSERT_TRUE(hint);
  ASSERT_TRUE(driver.WaitUntil([&] { return hint->ArrowAnimating(); }, 120)) << "the arrow after its delay";
  EXPECT_TRUE(screen->BoardArea.BoardTutorialManager->IsTutorialRunning());
  EXPECT_TRUE(hint->Arrow()->GetSceneObject().ActiveInHierarchy());
  Engyn::SceneObject& hintButton = screen->PowerUps.HintPowerUpButton->GetSceneObject();
  EXPECT_EQ(hintButton.GetTransform().Parent()->GetSceneObject().Name(), "Lift")
      << "lifted above the overlay";
  Engyn::Ref<Engyn::Transform> shuffleButton = screen->GetTransform().Find("Buttons/ShuffleButton");
  ASSERT_TRUE(shuffleButton);
  EXPECT_FALSE(shuffleButton->GetSceneObject().ActiveSelf()) << "the shuffle button from level 3";

  // Only the lifted button takes input while the step runs: a word traced on the wheel is not taken.
  auto player = Services::Resolve<PlayerModel>();
  auto board = screen->BaseBoardController();
  const std::string blocked = FirstLevelDriver::NextWord(*board);
  ASSERT_FALSE(blocked.empty());
  driver.TraceWord(*screen, blocked);
  host.StepFrames(30);
  EXPECT_FALSE(board->Model().IsWordAlreadyFound(blocked));

  // The tap on the lifted button: a hint spent, a letter shown, the tutorial recorded.
  const int64_t hintsBefore = player->Resources().Get(QPResourcesUtils::ResourceType::POWER_UP_HINT);
  const size_t shownBefore = driver.ShownTiles(*board);
  driver.TapPath(FirstLevelDriver::PathOf(hintButton));
  ASSERT_TRUE(driver.WaitUntil([&] { return driver.ShownTiles(*board) > shownBefore; }, 300));
  EXPECT_EQ(player->Resources().Get(QPResourcesUtils::ResourceType::POWER_UP_HINT), hintsBefore - 1);
  EXPECT_TRUE(Recorded("HINT_BOOSTER"));
  EXPECT_FALSE(screen->BoardArea.BoardTutorialManager->IsTutorialRunning());
  EXPECT_FALSE(hint->GetSceneObject().ActiveSelf());
  EXPECT_EQ(hintButton.GetTransform().Parent()->GetSceneObject().Name(), "Buttons") << "back in its place";

  // Level 3 after a restart: the shuffle tutorial, and its tap records it.
  ASSERT_TRUE(Restart(driver));
  EXPECT_TRUE(Recorded("HINT_BOOSTER")) << "kept in the save";
  screen = OpenLevel(driver, 3);
  ASSERT_TRUE(screen);
  auto shuffle = Step(*screen, "ShuffleTutorial");
  ASSERT_TRUE(shuffle);
  ASSERT_TRUE(driver.WaitUntil([&] { return shuffle->ArrowAnimating(); }, 120));
  ASSERT_TRUE(shuffle->Button());
  EXPECT_TRUE(shuffle->Button()->ActiveInHierarchy());
  driver.TapPath(FirstLevelDriver::PathOf(*shuffle->Button()));
  ASSERT_TRUE(driver.WaitUntil([] { return Recorded("SHUFFLE"); }, 60));
  EXPECT_FALSE(screen->BoardArea.BoardTutorialManager->IsTutorialRunning());

  // After another restart neither level shows its tutorial.
  for (int32_t level : {3, 2}) {
    ASSERT_TRUE(Restart(driver));
    screen = OpenLevel(driver, level);
    ASSERT_TRUE(screen) << level;
    host.StepFrames(60);
    EXPECT_FALSE(screen->BoardArea.BoardTutorialManager->IsTutorialRunning()) << level;
    EXPECT_FALSE(
        Step(*screen, level == 2 ? "HintTutorial" : "ShuffleTutorial")->GetSceneObject().ActiveSelf());
  }
  EXPECT_TRUE(Recorded("HINT_BOOSTER"));
  EXPECT_TRUE(Recorded("SHUFFLE"));
  // The offline session's asset errors (the hint's achievement picture) are not the tutorials'.
  for (const auto& message : host.Log().Messages(Engyn::LogType::Error))
    if (message.find("utorial") != std::string::npos) ADD_FAILURE() << message;
}

// A new save's level 1: the message names the target in capitals over the darkened board, only
// that word counts, the next is named after it, and the level's end records the tutorial; after a
// restart level 1 plays without it.
TEST_F(BoardTutorials, GuidedFirstLevelHeadless) {
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  Engyn::HeadlessHost& host = game->Host();
  FirstLevelDriver driver(host);
  Engyn::Ref<BoardSceneController> screen = OpenLevel(driver, 1);
  ASSERT_TRUE(screen);
  auto board = screen->BaseBoardController();
  const auto& manager = screen->BoardArea.BoardTutorialManager;
  ASSERT_TRUE(manager->CurrentStep());
  EXPECT_EQ(manager->CurrentStep()->GetSceneObject().Name(), "FirstLevelTutorial");
  Engyn::Ref<Engyn::Transform> text = manager->GetTransform().Find("FirstLevelTutorial/Message/Text");
  ASSERT_TRUE(text);
  auto label = text->GetSceneObject().GetComponent<Engyn::TextLabel>();
  ASSERT_TRUE(label);
  auto upper = [](std::string word) {
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return word;
  };
  const std::string first = FirstLevelDriver::GuidedTarget(*board);
  ASSERT_FALSE(first.empty());
  host.StepFrames(2);
  EXPECT_EQ(label->Text(), "Trace the letters of " + upper(first));
  const auto& words = board->Model().Level()->Words();
  ASSERT_EQ(words.size(), 2u) << "the shipped level 1 has two words";
  const std::string second = words[0].Word == first ? words[1].Word : words[0].Word;

  // The other word does not count while the first is named.
  ASSERT_TRUE(driver.TraceWord(*screen, second));
  host.StepFrames(30);
  EXPECT_FALSE(board->Model().IsWordAlreadyFound(second));
  ASSERT_TRUE(driver.TraceWord(*screen, first));
  ASSERT_TRUE(driver.WaitUntil([&] { return board->Model().IsWordAlreadyFound(first); }, 300));
  host.StepFrames(2);
  EXPECT_EQ(FirstLevelDriver::GuidedTarget(*board), second);
  EXPECT_EQ(label->Text(), "Well done! Now find " + upper(second));
  ASSERT_TRUE(driver.TraceWord(*screen, second));
  ASSERT_TRUE(driver.WaitForEndPopup());
  EXPECT_TRUE(Recorded("FIRST_HAND_TUTORIAL"));
  EXPECT_FALSE(manager->CurrentStep());
  EXPECT_FALSE(board->Model().BoardWordsOverride());

  // After a restart, level 1 again: no guide.
  ASSERT_TRUE(Restart(driver));
  screen = OpenLevel(driver, 1);
  ASSERT_TRUE(screen);
  host.StepFrames(60);
  EXPECT_FALSE(screen->BoardArea.BoardTutorialManager->IsTutorialRunning());
  EXPECT_FALSE(screen->BaseBoardController()->Model().BoardWordsOverride());
  for (const auto& message : host.Log().Messages(Engyn::LogType::Error))
    if (message.find("utorial") != std::string::npos) ADD_FAILURE() << message;
}

}  // namespace
