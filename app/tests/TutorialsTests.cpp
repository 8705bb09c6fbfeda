// The map's first tutorial through the real start-up, headless: a new player at level 2 on a
// settled map gets the darkened map, the arrow at the player's node and the text with its
// button; a tap on the button completes it into the save, and after a restart the map shows none.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/tests/AppTest.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "app/tests/MapSteps.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/tutorial/ITutorialManager.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/ui/GameLoadingController.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/tutorials/ui/GUITutorialController.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/Testkit.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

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

}  // namespace
