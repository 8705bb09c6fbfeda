// The rescue collection through the real start-up, headless: a fresh player starts on the shipped
// tables' certain animal, wins level 1 by tracing its words, and the level's pieces go to that
// animal; they are in the saved "saving_animal" section and still there after a restart on the
// same data folder.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/tests/AppTest.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/board-screens/ui/EndLevelPopupController.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/collection/AnimalDataModel.hpp"
#include "game/collection/AnimalMilestoneDataModel.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/RegionDataModel.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/collection/ui/AnimalsListPopupController.hpp"
#include "game/collection/ui/ChooseRegionPopupController.hpp"
#include "game/collection/ui/CollectionButtonController.hpp"
#include "game/collection/ui/GetAnimalPopupController.hpp"
#include "game/collection/ui/RegionCompleteController.hpp"
#include "game/collection/ui/RegionListItemController.hpp"
#include "game/collection/ui/RegionListPopupController.hpp"
#include "game/model/IGameSaver.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/WordData.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"

namespace {

using namespace Mossglyphs::Testing;
using Lanternfold::Dependency::Services;

// The boot helper and the game holder come from AppTest. Each test boots for itself, and a restart
// is game.reset() followed by a second boot on the same data, after which services and handles
// have to be resolved again.
class Rescue : public AppTest {};

TEST_F(Rescue, AWonLevelAddsPiecesAndKeepsThem) {
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  // The driver works on this boot's host, so it is made after the boot and not used again once
  // game.reset() has run.
  FirstLevelDriver driver(game->Host());
  auto player = Services::Resolve<PlayerModel>();
  const auto& fresh = PlayerCollectionSection::Of(*player).SavingAnimal();
  ASSERT_TRUE(fresh) << "a new player gets a rescue";
  EXPECT_EQ(fresh->AnimalId, "hare") << "the first region's certain animal";
  EXPECT_EQ(fresh->LastRegionId, "meadow");
  EXPECT_TRUE(fresh->EarnedPieces.empty());
  ASSERT_TRUE(fresh->CurrentAnimalMilestone);
  // Nine pieces make the hare's picture, so the piece indices checked after the win run from 0 to
  // 8.
  EXPECT_EQ(fresh->CurrentAnimalMilestone->RequiredPiece, 9);

  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  Engyn::Ref<BoardSceneController> screen = driver.PlayFromTitle(*title);
  ASSERT_TRUE(screen);
  std::shared_ptr<BaseBoardController> board = screen->BaseBoardController();
  ASSERT_TRUE(board && board->Model().Level());
  ASSERT_EQ(board->Model().Level()->Level(), 1);
  // Level 1 is guided: its target goes first.
  const auto traced = driver.TraceRemainingWords(*screen);
  ASSERT_TRUE(traced.Failed.empty()) << traced.Failed;
  ASSERT_TRUE(driver.WaitForEndPopup());
  // Progress is polled rather than read once, because the popup being up does not by itself show
  // that level 1 has been counted. The pieces are read only after that.
  ASSERT_TRUE(driver.WaitUntil([&] { return player->HighestLevelNotCompleted() == 2; }, 300));

  // 9 pieces over the first milestone's 5 levels: 1 on level 1, no rescue yet.
  const auto& rescue = PlayerCollectionSection::Of(*player).SavingAnimal();
  ASSERT_TRUE(rescue);
  EXPECT_EQ(rescue->AnimalId, "hare");
  // A copy, not a reference: it is compared with the reloaded save after the game that owns the
  // record is gone.
  const std::vector<int32_t> pieces = rescue->EarnedPieces;
  ASSERT_EQ(pieces.size(), 1u);
  // Which piece the win gives is left open; only its index has to fit the nine-piece picture.
  for (int32_t piece : pieces) EXPECT_TRUE(piece >= 0 && piece < 9) << piece;
  EXPECT_TRUE(rescue->RescuedAnimals.empty());
  ASSERT_TRUE(rescue->LastSavingAnimal);
  // This was the first win, so the pieces just added and all the pieces earned are the same list.
  EXPECT_EQ(rescue->LastSavingAnimal->LastAddedAnimalPieces, pieces);

  // The handles are let go before the game so that they don't keep its objects alive past it. The
  // save sits in between because it needs the services of the running game.
  board.reset();
  screen = {};
  title = {};
  Services::Resolve<IGameSaver>()->SaveGame();
  player.reset();
  game.reset();
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  const auto& again = PlayerCollectionSection::Of(*Services::Resolve<PlayerModel>()).SavingAnimal();
  ASSERT_TRUE(again) << "read back from \"saving_animal\"";
  EXPECT_EQ(again->AnimalId, "hare");
  // Vector equality covers order as well as content, so the save has to keep the pieces in the
  // sequence they were earned.
  EXPECT_EQ(again->EarnedPieces, pieces);
  EXPECT_EQ(again->LastRegionId, "meadow");
}

// Every word of the board's level traced, the level-complete popup waited for and its Next tapped.
void WinLevel(FirstLevelDriver& driver, BoardSceneController& screen) {
  ASSERT_TRUE(driver.WaitForWheel(screen));
  std::shared_ptr<BaseBoardController> board = screen.BaseBoardController();
  ASSERT_TRUE(board && board->Model().Level());
  const auto traced = driver.TraceRemainingWords(screen);
  ASSERT_TRUE(traced.Failed.empty()) << traced.Failed;
  Engyn::Ref<EndLevelPopupController> popup = driver.WaitForEndPopup();
  ASSERT_TRUE(popup);
  // Finding the popup does not mean Next can be tapped yet. The wait needs the button to exist and
  // its whole parent chain to be active, with the null check first.
  ASSERT_TRUE(driver.WaitUntil(
      [&] { return popup->NextButton() && popup->NextButton()->GetSceneObject().ActiveInHierarchy(); }, 900));
  driver.TapPath(driver.PathOf(popup->NextButton()->GetSceneObject()));
}

// The offered region's card chosen: the first card holds the only or first region.
void ChooseFirstRegion(FirstLevelDriver& driver) {
  Engyn::Ref<ChooseRegionPopupController> choice = driver.WaitForShown<ChooseRegionPopupController>(300);
  ASSERT_TRUE(choice) << "the region choice";
  ASSERT_TRUE(choice->FirstRegion());
  // The tap is held back until the popup's timeline has stopped playing.
  ASSERT_TRUE(driver.WaitUntil([&] { return !choice->TimelinePlaying(); }, 300));
  // The card's button is found by its place under the popup, so renaming or moving these objects
  // in the prefab breaks the tests that call this.
  driver.TapPath(driver.PathOf(choice->GetSceneObject()) + "/Regions/Top/Choose");
}

TEST_F(Rescue, AfterARescueTheTitlesPlayAsksForARegionAndPlaysThere) {
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  FirstLevelDriver driver(game->Host());
  auto player = Services::Resolve<PlayerModel>();
  // The handle is const but the record behind it is not, which lets the test edit the rescue in
  // place instead of playing up to this state.
  const auto& saving = PlayerCollectionSection::Of(*player).SavingAnimal();
  ASSERT_TRUE(saving);
  // The hare rescued, no next animal chosen: the title's play asks for a region.
  saving->AnimalId.clear();
  saving->RescuedAnimals = {"hare"};
  // Guards the setup: with an animal in progress the same tap on play goes straight to the board,
  // and no region choice would appear.
  ASSERT_FALSE(saving->HasAnimalInProgress());
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  driver.TapPlay(*title);
  ChooseFirstRegion(driver);
  Engyn::Ref<BoardSceneController> screen = driver.WaitForBoard();
  ASSERT_TRUE(screen) << "the level, once the region is chosen";
  // Any animal will do here; the test fixes the region but not which of its animals comes next.
  EXPECT_TRUE(saving->HasAnimalInProgress());
  EXPECT_EQ(saving->LastRegionId, "meadow") << "the only region unlocked at level 1";
}

TEST_F(Rescue, TheRoadThroughARegionHeadless) {
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  {
    // This boot's handles live inside the block, so they are released before the save and the
    // reset that follow it.
    FirstLevelDriver driver(game->Host());
    auto player = Services::Resolve<PlayerModel>();
    Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
    ASSERT_TRUE(title);
    driver.TapPlay(*title);
    Engyn::Ref<BoardSceneController> screen = driver.WaitForBoard();
    ASSERT_TRUE(screen);
    WinLevel(driver, *screen);
    // Level 1 gave the hare its first pieces: they drop into its picture, then level 2.
    Engyn::Ref<GetAnimalPopupController> popup = driver.WaitForShown<GetAnimalPopupController>(300);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->Record());
    EXPECT_EQ(popup->Record()->AnimalData->AnimalId, "hare");
    EXPECT_EQ(popup->Record()->LastAddedAnimalPieces.size(), 1u);
    EXPECT_FALSE(popup->IsRescued());
    ASSERT_TRUE(driver.ContinueGetAnimalPopup());
    std::shared_ptr<BaseBoardController> board = screen->BaseBoardController();
    // Level 2 arrives on the same board screen, so the level is polled through the screen already
    // held, with a null check before its number is read.
    ASSERT_TRUE(driver.WaitUntil(
        [&] { return board->Model().Level() && board->Model().Level()->Level() == 2; }, 300));
    EXPECT_FALSE(PlayerCollectionSection::Of(*player).SavingAnimal()->LastSavingAnimal)
        << "cleared by the continue";
    // Continue drops only the record of the last win; the piece itself stays earned.
    EXPECT_EQ(PlayerCollectionSection::Of(*player).SavingAnimal()->EarnedPieces.size(), 1u);
  }
  Services::Resolve<IGameSaver>()->SaveGame();
  game.reset();
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  {
    auto player = Services::Resolve<PlayerModel>();
    const auto& rescue = PlayerCollectionSection::Of(*player).SavingAnimal();
    ASSERT_TRUE(rescue);
    EXPECT_EQ(rescue->AnimalId, "hare") << "kept over the restart";
    EXPECT_EQ(rescue->EarnedPieces.size(), 1u);
    // The meadow's last animal, one level short of its picture.
    player->SetHighestLevelNotCompleted(5);
    rescue->AnimalId = "fox";
    // With these two done the fox is the last of the meadow's three animals, so its rescue
    // completes the region.
    rescue->RescuedAnimals = {"hare", "hedgehog"};
    // Eight pieces, indices 0 to 7, so that the win at level 5 has to complete the picture.
    rescue->EarnedPieces = {0, 1, 2, 3, 4, 5, 6, 7};
    // Called after the fields are set by hand, so that the milestone belongs to the fox and not to
    // the hare read from the save.
    rescue->UpdateCurrentAnimalMilestone();
    FirstLevelDriver driver(game->Host());
    Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
    ASSERT_TRUE(title);
    driver.TapPlay(*title);
    Engyn::Ref<BoardSceneController> screen = driver.WaitForBoard();
    ASSERT_TRUE(screen);
    WinLevel(driver, *screen);
    Engyn::Ref<GetAnimalPopupController> popup = driver.WaitForShown<GetAnimalPopupController>(300);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->IsRescued());
    // Two animals were rescued before and the fox makes three of three, so continuing leads to the
    // region's screen instead of back to the board.
    EXPECT_EQ(popup->ContinueRoute(), GetAnimalRoute::RegionComplete);
    ASSERT_TRUE(driver.ContinueGetAnimalPopup());
    // The meadow done: its screen, the points counting up by its bonus, then Next.
    Engyn::Ref<RegionCompleteController> complete = driver.WaitForShown<RegionCompleteController>(300);
    ASSERT_TRUE(complete) << "the region-complete screen";
    ASSERT_TRUE(complete->Region());
    EXPECT_EQ(complete->Region()->RegionId, "meadow");
    // The gain is compared with the region's own score, not with a fixed number, so the test still
    // holds if the table's score changes.
    EXPECT_EQ(complete->RescuePoint() - complete->StartRescuePoint(), complete->Region()->Score);
    // The label counts up, so its text equals the final total only once the animation has
    // finished.
    ASSERT_TRUE(driver.WaitUntil([&] { return complete->IsAnimFinished(); }, 600));
    const auto& view = complete->View();
    EXPECT_EQ(view.textRescuePoint->Text(), std::to_string(complete->RescuePoint()));
    EXPECT_EQ(view.textRegionScore->Text(), "+" + std::to_string(complete->Region()->Score));
    EXPECT_TRUE(view.buttonSpecies->GetSceneObject().ActiveSelf()) << "shipped on";
    // The position of Next depends on the species button: with that button on, Next takes the x
    // meant for the pair.
    EXPECT_FLOAT_EQ(view.buttonNext->GetTransform().LocalPosition().x,
                    RegionCompleteValues::kNextWithSpecies);
    EXPECT_EQ(view.animalList->Animals().size(), 3u) << "the meadow's three animals";
    driver.TapPath(driver.PathOf(view.buttonNext->GetSceneObject()));
    // Only the wetland open at level 6: one card, then its welcome.
    ChooseFirstRegion(driver);
    Engyn::Ref<WelcomeRegionPopupController> welcome = driver.WaitForShown<WelcomeRegionPopupController>(300);
    ASSERT_TRUE(welcome);
    EXPECT_EQ(welcome->RegionName()->Text(), "Misty Wetland");
    std::shared_ptr<BaseBoardController> board = screen->BaseBoardController();
    // Nothing taps the welcome popup, so level 6 has to load without any input after the region is
    // chosen.
    ASSERT_TRUE(driver.WaitUntil(
        [&] { return board->Model().Level() && board->Model().Level()->Level() == 6; }, 600));
    EXPECT_EQ(rescue->LastRegionId, "wetland");
    EXPECT_TRUE(rescue->HasAnimalInProgress());
    // Order counts: the fox is added behind the animals rescued earlier.
    EXPECT_EQ(rescue->RescuedAnimals, (std::vector<std::string>{"hare", "hedgehog", "fox"}));
  }
  // The wetland's first animal is not fixed by the test, so its id is copied out here and compared
  // after the restart.
  const std::string animal =
      PlayerCollectionSection::Of(*Services::Resolve<PlayerModel>()).SavingAnimal()->AnimalId;
  Services::Resolve<IGameSaver>()->SaveGame();
  game.reset();
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  const auto& again = PlayerCollectionSection::Of(*Services::Resolve<PlayerModel>()).SavingAnimal();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->AnimalId, animal);
  EXPECT_EQ(again->LastRegionId, "wetland");
  EXPECT_EQ(again->RescuedAnimals.size(), 3u);
}

TEST_F(Rescue, TheCollectionButtonOpensTheRegionsHeadless) {
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  FirstLevelDriver driver(game->Host());
  auto player = Services::Resolve<PlayerModel>();
  // The boot has already waited for the save to load, so this level is not overwritten by it.
  player->SetHighestLevelNotCompleted(5);
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  Engyn::Ref<CollectionButtonController> button =
      title->GetSceneObject().GetComponentInChildren<CollectionButtonController>(false);
  ASSERT_TRUE(button) << "the title holds the button";
  EXPECT_TRUE(button->IsGameTypeUnlocked()) << "unlocked at level 5";
  // The handler is called directly, so this covers what the button opens, not whether a touch
  // reaches it.
  button->OnClick();
  // The booted game's own stack, as the test reads it.
  auto stack = Services::Resolve<Lanternfold::GUIControl::UIStackController>();
  Engyn::Ref<RegionListPopupController> list;
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        // Returns whether the controller is on the stack and hands it out through list, so the
        // wait ends with list filled.
        return UIStackControllerExtension::TryGetStackedController<RegionListPopupController>(*stack, list);
      },
      300));
  EXPECT_EQ(list->BackgroundName(), "bg_hills") << "the region of the hare being rescued";

  // The region's card opens its animals, the one being rescued first.
  Engyn::Ref<RegionListItemController> meadow;
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        // The cards are looked up again on every poll, and those without a region yet are skipped.
        for (const auto& card :
             list->GetSceneObject().GetComponentsInChildren<RegionListItemController>(false))
          if (card && card->Region() && card->Region()->RegionId == "meadow") meadow = card;
        // The lambda has to return a plain bool, so the reference is converted explicitly.
        return static_cast<bool>(meadow);
      },
      120));
  meadow->OnClickRegion();
  Engyn::Ref<AnimalsListPopupController> animals;
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        // The popup can be on the stack before its list has data. The stack test comes first
        // because it is what fills animals for the second condition.
        return UIStackControllerExtension::TryGetStackedController<AnimalsListPopupController>(*stack,
                                                                                               animals) &&
               !animals->Scroll()->Params().AllData.empty();
      },
      300));
  const auto& shown = animals->Scroll()->Params().AllData;
  EXPECT_EQ(shown.size(), 3u) << "the meadow's three animals";
  EXPECT_EQ(shown.front()->AnimalId, PlayerCollectionSection::Of(*player).SavingAnimal()->AnimalId);
  // The scroll counts rows, not animals: three animals in twos make one full row and one with a
  // single animal.
  EXPECT_EQ(animals->Scroll()->ItemsCount(), 2) << "in rows of two";
}

}  // namespace
