// The avatar a first win unlocks, through the real start-up, headless: levels 1 and 2 won from the
// title's map, the board left after level 2's win as the end popup leaves it when no next level follows,
// the map shows the avatar reward, its edit button opens the profile editor and a new name is saved.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/AppTest.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/board-screens/ui/EndLevelPopupController.hpp"
#include "game/board/BoardModel.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/progression/ui/AvatarRewardPopupController.hpp"
#include "game/progression/ui/EditProfilePopupController.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/controls/InputField.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using namespace Mossglyphs::Testing;

class Avatars : public AppTest {};

// The end popup's Next, once it offers it.
bool TapNext(FirstLevelDriver& driver, Engyn::HeadlessHost& host) {
  Engyn::Ref<EndLevelPopupController> popup = driver.WaitForEndPopup();
  if (!popup) return false;
  if (!driver.WaitUntil(
          [&] { return popup->NextButton() && popup->NextButton()->GetSceneObject().ActiveInHierarchy(); },
          900))
    return false;
  host.StepFrames(10);
  driver.TapPath(driver.PathOf(popup->NextButton()->GetSceneObject()));
  return true;
}

TEST_F(Avatars, TheRewardOpensTheEditor) {
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  Engyn::HeadlessHost& host = game->Host();
  FirstLevelDriver driver(host);
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  // The title's map button: level 1 opens at once over the map.
  driver.TapPath(driver.PathOf(title->GetSceneObject()) + "/Middle/MapButton");
  Engyn::Ref<BoardSceneController> screen = driver.WaitForBoard();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(driver.WaitForWheel(*screen));
  ASSERT_TRUE(driver.TraceRemainingWords(*screen).Failed.empty());
  ASSERT_TRUE(TapNext(driver, host));
  ASSERT_TRUE(driver.ContinueGetAnimalPopup()) << "level 1's rescue pieces";
  std::shared_ptr<BaseBoardController> board = screen->BaseBoardController();
  ASSERT_TRUE(
      driver.WaitUntil([&] { return board->Model().Level() && board->Model().Level()->Level() == 2; }, 300));
  ASSERT_TRUE(driver.WaitForWheel(*screen));
  board.reset();

  // Level 2 won for the first time unlocks the level-3 avatar. Next would go on to level 3 on the
  // same board; leaving the won level for the map instead brings the reward there.
  ASSERT_TRUE(driver.TraceRemainingWords(*screen).Failed.empty());
  Engyn::Ref<EndLevelPopupController> end = driver.WaitForEndPopup();
  ASSERT_TRUE(end);
  ASSERT_TRUE(driver.WaitUntil(
      [&] { return end->NextButton() && end->NextButton()->GetSceneObject().ActiveInHierarchy(); }, 900));
  Lanternfold::Dependency::Services::Resolve<Lanternfold::GUIControl::UIStackController>()->PopImmediate();
  screen->Exits.QuitLevelWithVictoryCheck();
  Engyn::Ref<AvatarRewardPopupController> reward = driver.WaitForShown<AvatarRewardPopupController>(1200);
  ASSERT_TRUE(reward) << "the map's queue shows the avatar reward";
  ASSERT_TRUE(Engyn::SceneObject::FindFirstComponent<MapViewController>(true));
  ASSERT_TRUE(reward->AvatarImage() && reward->AvatarImage()->GetSprite());
  EXPECT_EQ(reward->AvatarImage()->GetSprite()->Name(), "avatar_owl");

  driver.TapPath(driver.PathOf(reward->GetSceneObject()) + "/Panel/Edit");
  Engyn::Ref<EditProfilePopupController> editor = driver.WaitForShown<EditProfilePopupController>(300);
  ASSERT_TRUE(editor) << "the edit button opens the profile editor in the reward's place";
  EXPECT_EQ(editor->EditionSource(), EditProfilePopupController::PlayerNameEditionSource::FromAvatarReward);
  ASSERT_TRUE(driver.WaitUntil([&] { return !reward; }, 300)) << "the reward popup is gone";
  ASSERT_TRUE(editor->InputField());
  editor->InputField()->SetText("Mossy Owl");
  editor->ChangeName();
  ASSERT_TRUE(driver.WaitUntil(
      [&] { return !editor || editor->State() != EditProfilePopupController::ViewState::Shown; }, 300));
  EXPECT_EQ(Lanternfold::Dependency::Services::Resolve<PlayerModel>()->Name(), "Mossy Owl");
}

}  // namespace
