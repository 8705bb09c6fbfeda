// Frames of the collection's screens drawn off-screen for a person to look at, over the shipped
// pictures. The files go to the test's folder; their paths are printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/tests/CollectionScreensSupport.hpp"
#include "game/collection/ui/AnimalProgressPopupController.hpp"
#include "game/collection/ui/AnimalsListPopupController.hpp"
#include "game/collection/ui/ChooseRegionPopupController.hpp"
#include "game/collection/ui/GetAnimalPopupController.hpp"
#include "game/collection/ui/RegionCompleteController.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

namespace fs = std::filesystem;
using namespace CollectionScreensTest;

// Opening levels 1, 6 and 16 decide which cards are open: the tests that start at 8 have the
// forest still closed, those that start at 20 have all three regions open.
constexpr const char* kShippedRegions = R"([
    {"id":"meadow","name":"region_meadow_name","rq_lvl":1,"bg_bundle":"bg_hills","score":100,"color":"#F9B768"},
    {"id":"wetland","name":"region_wetland_name","rq_lvl":6,"bg_bundle":"bg_lake","score":150,"color":"#8CC7C2"},
    {"id":"forest","name":"region_forest_name","rq_lvl":16,"bg_bundle":"bg_forest","score":200,"color":"#9DBF7A"}])";

// The wetland has three animals, the meadow only the hare and the forest none, so the res_ani
// lists below decide whether a region is complete. The frog is the one with a description, which
// the get-animal test opens.
constexpr const char* kShippedAnimals = R"([
    {"id":"otter","rgid":"wetland","name":"animal_otter_name","bg_bundle":"animal_otter","score":30,"order":1},
    {"id":"heron","rgid":"wetland","name":"animal_heron_name","bg_bundle":"animal_heron","score":30,"order":2},
    {"id":"frog","rgid":"wetland","name":"animal_frog_name","desc":"animal_frog_desc","bg_bundle":"animal_frog","score":40,"order":3},
    {"id":"hare","rgid":"meadow","name":"animal_hare_name","bg_bundle":"animal_hare","score":20,"order":1}])";

// Builds the screens over the region and animal tables above and the bundles from the source tree,
// then adds an off-screen SDL host of 1080 by 1920. As a member of the derived struct, sdl is
// built after the base whose engine it uses and destroyed before it.
struct CollectionFrames : CollectionScreens {
  CollectionFrames()
      : CollectionScreens(kShippedRegions, std::string(MG_SOURCE_DIR) + "/content/Bundles", kShippedAnimals) {
  }
  Engyn::SdlHost sdl{host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(1080, 1920)};
};

TEST_F(CollectionFrames, TheRegionList) {
  // The frames are drawn with this font, so a machine without it skips the test instead of failing
  // it. The check comes first, before a game is started.
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  Start(8, R"({"anid":"frog","rgid":"wetland","res_ani":["hare"]})");
  auto tpl = Engyn::Resources::Load<RegionListPopupController>("Collection/RegionListPopup");
  // Stops the test when the prefab cannot be loaded, before a null template is instantiated.
  ASSERT_TRUE(tpl);
  auto list = UIStackControllerExtension::InstantiateAndPushView<RegionListPopupController>(*stack, tpl);
  list->Init();
  Settle();
  host.StepFrames(60);
  // The current card's shine held mid-sweep, so the frame shows it.
  for (const auto& shine : list->GetSceneObject().GetComponentsInChildren<Engyn::UIShiny>(false)) {
    // Stopped before the factor is set, since a sweep still playing could overwrite the 0.45 in
    // the step that follows.
    shine->Stop();
    shine->SetEffectFactor(0.45f);
  }
  // One more step so the held shine reaches the drawn frame.
  host.Step();
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "region-list");
  // An empty path means no file was written. The size check after it only catches a file with next
  // to nothing in it; whether the picture looks right is left to the person viewing it.
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

// The save gives the wetland's three animals three different states: the otter rescued, the frog
// in progress, the heron neither. The region's state is passed in by the test and not worked out
// from the save.
TEST_F(CollectionFrames, TheAnimalList) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  Start(8, R"({"anid":"frog","rgid":"wetland","res_ani":["hare","otter"]})");
  auto tpl = Engyn::Resources::Load<AnimalsListPopupController>("Collection/AnimalsListPopup");
  ASSERT_TRUE(tpl);
  auto list = UIStackControllerExtension::InstantiateAndPushView<AnimalsListPopupController>(*stack, tpl);
  list->Init(RegionListItemDataModel(regions->GetRegionData("wetland"), ProgressState::IN_PROGRESS));
  Settle();
  host.StepFrames(90);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "animal-list");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

TEST_F(CollectionFrames, TheAnimalProgress) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  Start(8, R"({"anid":"frog","rgid":"wetland","en_piece":[0,2,5,6,9,11,15]})");
  // Brings the milestone up to date on the player's model before the popup is opened on it.
  PlayerCollectionSection::Of(*game->Player()).SavingAnimal()->UpdateCurrentAnimalMilestone();
  auto tpl = Engyn::Resources::Load<AnimalProgressPopupController>("Collection/AnimalProgressPopup");
  ASSERT_TRUE(tpl);
  auto popup = UIStackControllerExtension::InstantiateAndPushView<AnimalProgressPopupController>(*stack, tpl);
  popup->Init(animals->GetAnimalData("frog"), {}, "Frog");
  Settle();
  // A 16-piece picture with 7 earned, as a later milestone asks.
  LastSavingAnimalModel record;
  record.AnimalData = animals->GetAnimalData("frog");
  record.RequiredPieces = 16;
  record.EarnedPieces = {0, 2, 5, 6, 9, 11, 15};
  // Run after the popup's own Init and Settle, so this 16-piece picture replaces the one the popup
  // set up. The record is local to the test and separate from the player's model.
  popup->Generator()->Init(record, 0, {}, false, false, nullptr);
  host.StepFrames(30);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "animal-progress");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

TEST_F(CollectionFrames, TheGetAnimalPopup) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  Start(8, R"({"anid":"frog","rgid":"wetland","en_piece":[0,1,2,3,4,5,6]})");
  // The level added two pieces to the seven of a 16-piece picture.
  auto record = std::make_unique<LastSavingAnimalModel>();
  record->AnimalData = animals->GetAnimalData("frog");
  record->EarnedPieces = {0, 2, 5, 6, 9, 11, 15};
  // These two are also the tail of EarnedPieces, which holds the picture after the level: 5 older
  // pieces and 2 new ones make the 7. A new piece missing from EarnedPieces would break the rule
  // the model's own records follow.
  record->LastAddedAnimalPieces = {11, 15};
  record->RequiredPieces = 16;
  // Handed to the player's model before the popup is pushed, because the Init call below receives
  // no record of its own.
  PlayerCollectionSection::Of(*game->Player()).SavingAnimal()->LastSavingAnimal = std::move(record);
  auto tpl = Engyn::Resources::Load<GetAnimalPopupController>("Collection/GetAnimalPopup");
  ASSERT_TRUE(tpl);
  // Init is passed as a callback here instead of being called on the returned popup, as the list
  // screens do.
  auto popup = UIStackControllerExtension::InstantiateAndPushView<GetAnimalPopupController>(
      *stack, tpl, [](GetAnimalPopupController& p) { p.Init({}, nullptr); });
  Settle();
  // Waits for the popup to allow continuing, so its opening animation is not caught halfway; 600
  // caps the wait.
  host.StepUntil([&] { return popup->CanContinue(); }, 600);
  host.StepFrames(10);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "get-animal");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
  // The animal's description over the puzzle, the tutorial arrow pointing at the next level.
  popup->OnClickAnimalDesription();
  popup->ShowTutorialArrow();
  host.StepFrames(10);
  const std::string described = Engyn::WriteReviewFrame(sdl, host, "get-animal-description");
  ASSERT_FALSE(described.empty());
  EXPECT_GT(fs::file_size(described), 1000u) << described;
}

TEST_F(CollectionFrames, TheRegionChoice) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  // The meadow done but for one animal's choice, the wetland and forest open: the meadow left out.
  Start(20, R"({"rgid":"meadow","res_ani":["hare","otter"]})");
  auto tpl = Engyn::Resources::Load<ChooseRegionPopupController>("ChooseRegionPopup");
  ASSERT_TRUE(tpl);
  auto popup = UIStackControllerExtension::InstantiateAndPushView<ChooseRegionPopupController>(
      *stack, tpl, [](ChooseRegionPopupController& p) { p.Init({}, "meadow", nullptr, true); });
  Settle();
  // The opening timeline has to end before the click, so that the second wait covers the card
  // change and not the rest of the opening.
  host.StepUntil([&] { return !popup->TimelinePlaying(); }, 300);
  // The second card looked at: it grows, the first shrinks.
  popup->OnClickRegion(1);
  host.StepUntil([&] { return !popup->TimelinePlaying(); }, 300);
  host.StepFrames(10);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "choose-region");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

TEST_F(CollectionFrames, TheRegionComplete) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  // The wetland's three animals rescued; the level credited its 150.
  Start(20, R"({"rgid":"wetland","res_ani":["hare","otter","heron","frog"]})");
  // Set before the screen is opened, as the total after the credit: 410 with the region's 150
  // included means 260 before it.
  game->Player()->Resources().Set("travel_points", 410);
  auto tpl = Engyn::Resources::Load<RegionCompleteController>("Collection/RegionCompleteScreen");
  ASSERT_TRUE(tpl);
  auto screen = UIStackControllerExtension::InstantiateAndPushView<RegionCompleteController>(
      *stack, tpl,
      [this](RegionCompleteController& s) { s.Init(regions->GetRegionData("wetland"), nullptr, {}); });
  Settle();
  // Both conditions are needed: the screen's own animation and its director's timeline are tracked
  // separately, and waiting for just one could draw the other mid-motion. The cap is 900, higher
  // than in the other tests.
  host.StepUntil(
      [&] {
        return screen->IsAnimFinished() && screen->View().director->State() != Engyn::PlayState::Playing;
      },
      900);
  host.StepFrames(10);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "region-complete");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

}  // namespace
