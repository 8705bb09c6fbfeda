// The cosmetics from the title, headless, with the shipped content: past the feature's level the
// title's cosmetics button opens the screen, where a player with 500 gold buys the 300-gold tile,
// which is chosen at once; the next board draws its tiles with it.
#include <gtest/gtest.h>

#include <memory>

#include "app/tests/AppTest.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "framework/dependency/Services.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/map/ui/VanityButtonController.hpp"
#include "game/model/IGameSaver.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/progression/CustomTile.hpp"
#include "game/progression/VanityManager.hpp"
#include "game/progression/ui/VanityConfirmationPopupController.hpp"
#include "game/progression/ui/VanityItemInputController.hpp"
#include "game/progression/ui/VanityScreenController.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "platform/engyn/controls/Button.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Mossglyphs::Testing::FirstLevelDriver;

// Runs the game twice on one save: the first run only prepares the player, the second plays the
// purchase through taps on the real screens. Each step waits for its screen or state before the
// next tap, since the interface needs frames to catch up. The result is checked in the vanity
// manager, in the player's resources and finally on the board's tiles.
class Vanity : public Mossglyphs::Testing::AppTest {};

// Looks the path up from the component's own object and gives an empty Ref when nothing lies
// there.
Engyn::Ref<Engyn::SceneObject> Child(const Engyn::Component& under, const std::string& path) {
  auto found = under.GetSceneObject().GetTransform().Find(path);
  return found ? Engyn::Ref<Engyn::SceneObject>(&found->GetSceneObject()) : Engyn::Ref<Engyn::SceneObject>();
}

TEST_F(Vanity, ATileIsBoughtAndShownOnTheBoard) {
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  {
    // The block drops the driver and the player handle before the game they came from is
    // destroyed.
    FirstLevelDriver driver(game->Host());
    ASSERT_TRUE(driver.AcceptTheAgreement());
    auto player = Services::Resolve<PlayerModel>();
    player->SetHighestLevelNotCompleted(25);  // past the cosmetics' level
    player->Resources().Set("gold", 500);
    // The level and the gold must be in the save before the reset, as the second run starts from
    // it; the check for 500 gold below proves that they were.
    Services::Resolve<IGameSaver>()->SaveGame();
  }
  game.reset();
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  FirstLevelDriver driver(game->Host());
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  auto player = Services::Resolve<PlayerModel>();
  auto vanity = Services::Resolve<VanityManager>();
  ASSERT_TRUE(vanity && vanity->Config());
  ASSERT_EQ(player->Resources().Get("gold"), 500);

  Engyn::Ref<VanityButtonController> button;
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        // Looked up afresh on each pass, since the button may not exist yet; it counts only when
        // it is both active and displaying.
        button = Engyn::SceneObject::FindFirstComponent<VanityButtonController>();
        return button && button->GetSceneObject().ActiveInHierarchy() && button->IsDisplaying();
      },
      600))
      << "the title's side column shows the cosmetics button";
  driver.TapObject(button->GetSceneObject());
  Engyn::Ref<VanityScreenController> screen = driver.WaitForShown<VanityScreenController>(600);
  ASSERT_TRUE(screen) << "the button opens the cosmetics screen";

  // The first opening shows the tutorial over it: closed as the player would.
  Engyn::Ref<VanityTutorialPopupController> tutorial =
      driver.WaitForShown<VanityTutorialPopupController>(120);
  ASSERT_TRUE(tutorial) << "the first opening shows the tutorial";
  auto close = Child(*tutorial, "Panel/Close");
  ASSERT_TRUE(close);
  driver.TapObject(*close);
  ASSERT_TRUE(driver.WaitUntil([&] { return !tutorial; }, 600)) << "the tutorial has gone";

  Engyn::Ref<CustomTileInputController> amber;
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        // The cells may fill after the screen shows, so each pass lists them again and skips a
        // cell that has no item yet.
        for (auto& cell : screen->GetSceneObject().GetComponentsInChildren<CustomTileInputController>())
          if (cell->Item() && cell->Item()->Id == "tile_amber") amber = cell;
        return static_cast<bool>(amber);
      },
      120))
      << "the amber tile is listed";
  driver.TapObject(*Child(*amber, "Card"));
  Engyn::Ref<VanityConfirmationPopupController> confirmation =
      driver.WaitForShown<VanityConfirmationPopupController>(300);
  ASSERT_TRUE(confirmation) << "a locked tile asks for a confirmation";
  auto ok = Child(*confirmation, "Panel/OneButton/Confirm");
  ASSERT_TRUE(ok);
  driver.TapObject(*ok);
  // No tile may be active at first, hence the null test before the id.
  ASSERT_TRUE(
      driver.WaitUntil([&] { return vanity->ActiveTile() && vanity->ActiveTile()->Id == "tile_amber"; }, 600))
      << "bought, then chosen";
  // 500 gold less the price of 300 leaves 200. Ownership sits in the same resource pool as the
  // gold, as a count of 1 under the tile's id.
  EXPECT_EQ(player->Resources().Get("gold"), 200);
  EXPECT_EQ(player->Resources().Get("tile_amber"), 1);

  // Back on the title, the next level's board draws its tiles with the chosen one.
  driver.TapObject(*Child(*screen, "Close"));
  // Closing may destroy the screen or just deactivate it; the Ref is tested first so that a
  // destroyed screen is not dereferenced.
  ASSERT_TRUE(
      driver.WaitUntil([&] { return !screen || !screen->GetSceneObject().ActiveInHierarchy(); }, 600));
  title->PlayDirectlyToGameBoard();
  Engyn::Ref<BoardSceneController> board = driver.WaitForBoard();
  ASSERT_TRUE(board) << "the level opens";
  std::vector<Engyn::Ref<Tile>> tiles;
  // Waiting for a non-empty list also keeps the loop below from passing without having checked a
  // tile.
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        tiles = board->GetSceneObject().GetComponentsInChildren<Tile>();
        return !tiles.empty();
      },
      300));
  for (const auto& tile : tiles) {
    // Stops the test on a tile without a customization, which the next line would dereference.
    ASSERT_TRUE(tile->Customization());
    EXPECT_EQ(tile->Customization()->Id, "tile_amber");
  }
}

}  // namespace
