// The animal list, its tiles and the animal popups on a real stack, with fixture bundles.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/tests/CollectionScreensSupport.hpp"
#include "game/collection/ui/AnimalDescriptionController.hpp"
#include "game/collection/ui/AnimalInfoPopupController.hpp"
#include "game/collection/ui/AnimalListItemController.hpp"
#include "game/collection/ui/AnimalProgressPopupController.hpp"
#include "game/collection/ui/AnimalsListPopupController.hpp"
#include "game/collection/ui/PuzzlePieceShape.hpp"

namespace {

using namespace CollectionScreensTest;
using Engyn::Ref;

// Five animals live in the meadow and one in the wetland. The order values do not follow the
// listing, so a list that was never sorted would show up, and some animals leave out the name, the
// score or the background bundle.
constexpr const char* kMeadowAnimals = R"([
    {"id":"hare","rgid":"meadow","order":1,"bg_bundle":"meadow_bg","name":"animal_hare_name","score":10},
    {"id":"fox","rgid":"meadow","order":3,"name":"animal_fox_name","score":20},
    {"id":"deer","rgid":"meadow","order":9,"score":30},{"id":"mole","rgid":"meadow","order":5,"score":40},
    {"id":"bee","rgid":"meadow","order":7},{"id":"frog","rgid":"wetland"}])";

// Puts the animals above into the shared screen fixture. Each test calls Start with its own saved
// rescue before it opens a screen.
struct AnimalScreens : CollectionScreens {
  AnimalScreens()
      : CollectionScreens(kTestRegions, std::string(MG_TEST_DATA_DIR) + "/Bundles", kMeadowAnimals) {}

  // Reaches the animal list the way a player does, by pressing the meadow card in the region list.
  // If no list opened, the expectation fails and the returned reference is empty, so callers
  // assert on it before use.
  Ref<AnimalsListPopupController> OpenFromRegionList() {
    auto tpl = Engyn::Resources::Load<RegionListPopupController>("Collection/RegionListPopup");
    auto list = UIStackControllerExtension::InstantiateAndPushView<RegionListPopupController>(*stack, tpl);
    list->Init();
    Settle();
    host.StepFrames(5);
    for (const auto& card : list->GetSceneObject().GetComponentsInChildren<RegionListItemController>(false))
      if (card && card->Region() && card->Region()->RegionId == "meadow") card->OnClickRegion();
    Settle();
    host.Step();
    Ref<AnimalsListPopupController> animalsList;
    EXPECT_TRUE(
        UIStackControllerExtension::TryGetStackedController<AnimalsListPopupController>(*stack, animalsList));
    return animalsList;
  }
  // Tiles without an animal, such as the unused half of an odd last row, are left out.
  static std::vector<Ref<AnimalListItemController>> Tiles(const Ref<AnimalsListPopupController>& popup) {
    std::vector<Ref<AnimalListItemController>> out;
    for (const auto& tile : popup->GetSceneObject().GetComponentsInChildren<AnimalListItemController>(false))
      if (tile && tile->Animal()) out.push_back(tile);
    return out;
  }
  // Gives an empty reference when no tile shows the animal; tests assert on that before they use
  // the tile.
  static Ref<AnimalListItemController> Tile(const Ref<AnimalsListPopupController>& popup,
                                            const std::string& id) {
    for (const auto& tile : Tiles(popup))
      if (tile->Animal()->AnimalId == id) return tile;
    return {};
  }
  // A child that does not exist counts as not shown.
  static bool Shown(const Ref<AnimalListItemController>& tile, const char* child) {
    auto t = tile->GetTransform().Find(child);
    return t && t->GetSceneObject().ActiveSelf();
  }
};

TEST_F(AnimalScreens, AnUnlockedRegionCardOpensItsAnimalsInOrderWithAlertsOnTheFirstOpeningOnly) {
  // The hare is in progress, three animals are rescued and only the deer has been viewed, so the
  // fox and the mole are still due an alert.
  Start(3, R"({"anid":"hare","rgid":"meadow","res_ani":["fox","deer","mole"],"view_ani":["deer"]})");
  auto popup = OpenFromRegionList();
  ASSERT_TRUE(popup);
  EXPECT_EQ(AnimalsListPopupController::CacheOpeningRegionId, "meadow");
  EXPECT_EQ(popup->BackgroundName(), "meadow_bg");
  EXPECT_EQ(popup->CurrentRegion()->Progress(), ProgressState::PREVIEW) << "opened in progress";
  // The hare leads despite its order of 1 because it is in progress. The rescued ones run from the
  // highest order down: deer 9, mole 5, fox 3. The bee is not rescued and comes last, and the
  // wetland's frog is absent.
  std::vector<std::string> order;
  for (const auto& animal : popup->Scroll()->Params().AllData) order.push_back(animal->AnimalId);
  EXPECT_EQ(order, (std::vector<std::string>{"hare", "deer", "mole", "fox", "bee"}))
      << "current first, rescued by sort order, then the others";
  EXPECT_EQ(popup->Scroll()->ItemsCount(), 3) << "five animals in rows of two";

  auto hare = Tile(popup, "hare"), deer = Tile(popup, "deer"), mole = Tile(popup, "mole"),
       bee = Tile(popup, "bee");
  ASSERT_TRUE(hare && deer && mole && bee);
  EXPECT_EQ(hare->Progress(), ProgressState::IN_PROGRESS);
  EXPECT_EQ(mole->Progress(), ProgressState::COMPLETE);
  EXPECT_EQ(bee->Progress(), ProgressState::LOCK);
  EXPECT_TRUE(Shown(mole, "Alert")) << "rescued, not seen yet";
  EXPECT_FALSE(Shown(deer, "Alert")) << "seen before";
  EXPECT_FALSE(Shown(bee, "Alert"));
  EXPECT_TRUE(Shown(hare, "Card/InProgress"));
  EXPECT_FALSE(Shown(hare, "Card/Name"));
  EXPECT_FALSE(Shown(bee, "Card/Points")) << "no points before the rescue";
  // The rows are hare and deer, mole and fox, then the bee alone, so the deer is the rescued tile
  // in row 0.
  EXPECT_EQ(deer->GetSceneObject().Name(), "AnimalListItem_Completed");
  EXPECT_EQ(mole->GetSceneObject().Name(), "AnimalListItem_InProgress") << "rescued, but not in row 0";
  // Passing true brings in inactive tiles as well. Requiring an active parent leaves out rows that
  // are not in use, so three rows of two with five animals leave one tile.
  int hidden = 0;
  for (const auto& tile : popup->GetSceneObject().GetComponentsInChildren<AnimalListItemController>(true))
    if (tile && !tile->Animal() && tile->GetTransform().Parent()->GetSceneObject().ActiveSelf()) ++hidden;
  EXPECT_EQ(hidden, 1) << "the third row's right tile";
  // The model already counts every meadow animal as viewed although the mole's tile still shows
  // its alert: the tile keeps the state it was given on opening.
  EXPECT_TRUE(
      PlayerCollectionSection::Of(*game->Player()).SavingAnimal()->GetNotViewAnimals("meadow").empty())
      << "marked viewed as it opens";

  stack->Pop();
  Settle();
  auto again = OpenFromRegionList();
  ASSERT_TRUE(again);
  EXPECT_FALSE(Shown(Tile(again, "mole"), "Alert")) << "a second opening shows none";
}

TEST_F(AnimalScreens, TilesAppearRowByRowAndIgnorePressesUntilThen) {
  Start(3, R"({"anid":"hare","rgid":"meadow","res_ani":["fox"]})");
  // The constructor that reads saved data computes no milestone, so this call makes sure one is
  // set before the popups need it.
  PlayerCollectionSection::Of(*game->Player()).SavingAnimal()->UpdateCurrentAnimalMilestone();
  auto popup = OpenFromRegionList();
  // Opening the screens may play the same sound, so the presses are measured against a count taken
  // after it.
  const int pressed = Played("btn_close");
  ASSERT_TRUE(popup);
  auto hare = Tile(popup, "hare"), fox = Tile(popup, "fox"), bee = Tile(popup, "bee");
  ASSERT_TRUE(hare && fox && bee);
  // The popup's own appear is over while its tiles are still coming in; the lock stays active
  // until they are done.
  EXPECT_TRUE(popup->IsFinishedAppear());
  EXPECT_TRUE(popup->GetTransform().Find("LockClickable")->GetSceneObject().ActiveSelf());
  hare->OnClickAnimal();
  EXPECT_EQ(Played("btn_close"), pressed) << "ignored during the appear";
  // Sixty frames make one second, enough for both rows to appear.
  host.StepFrames(60);
  EXPECT_TRUE(hare->AppearAnimationFinished() && fox->AppearAnimationFinished());
  EXPECT_FALSE(popup->GetTransform().Find("LockClickable")->GetSceneObject().ActiveSelf());

  // The toast is added as a child of the pressed tile, so three quick presses on the locked bee
  // must add one child, not three.
  const int children = bee->GetTransform().ChildCount();
  for (int i = 0; i < 3; ++i) bee->OnClickAnimal();
  EXPECT_EQ(bee->GetTransform().ChildCount(), children + 1) << "one toast while it shows";
  EXPECT_EQ(ToastText(toasts->CurrentToast()->GetTransform()), "Keep playing to rescue this animal");

  // A rescued animal opens the info popup. Its name is compared with the tile's label instead of a
  // fixed text, so the check does not depend on the wording.
  fox->OnClickAnimal();
  Ref<AnimalInfoPopupController> info;
  ASSERT_TRUE(UIStackControllerExtension::TryGetStackedController<AnimalInfoPopupController>(*stack, info));
  EXPECT_EQ(
      info->GetTransform().Find("Panel/Name")->GetSceneObject().GetComponent<Engyn::TextLabel>()->Text(),
      fox->GetTransform().Find("Card/Name")->GetSceneObject().GetComponent<Engyn::TextLabel>()->Text());
  stack->Pop();
  Settle();

  // The animal in progress opens the progress popup instead, with a grid of 3 by 3 for nine
  // pieces.
  hare->OnClickAnimal();
  Ref<AnimalProgressPopupController> progress;
  ASSERT_TRUE(
      UIStackControllerExtension::TryGetStackedController<AnimalProgressPopupController>(*stack, progress));
  Settle();
  ASSERT_TRUE(progress->Generator());
  EXPECT_EQ(progress->Generator()->Side(), 3);
  // The earlier presses may have raised the count, so closing gets a new starting value.
  const int before = Played("btn_close");
  progress->Close();
  EXPECT_EQ(Played("btn_close"), before + 1);
}

TEST_F(AnimalScreens, TheProgressPopupShowsTheEarnedPiecesAndRefusesAnotherAnimal) {
  Start(3, R"({"anid":"hare","rgid":"meadow","en_piece":[0,4,8]})");
  PlayerCollectionSection::Of(*game->Player()).SavingAnimal()->UpdateCurrentAnimalMilestone();
  auto tpl = Engyn::Resources::Load<AnimalProgressPopupController>("Collection/AnimalProgressPopup");
  ASSERT_TRUE(tpl);
  struct Case {
    const char* animal;
    bool built;
  };
  // The saved rescue belongs to the hare, so the fox must be refused and the hare accepted. Both
  // run on the same stack, and each popup is closed before the next one opens.
  for (const Case& c : {Case{"fox", false}, Case{"hare", true}}) {
    SCOPED_TRACE(c.animal);
    // Without this, the error logged for the fox would still be found in the hare's turn, where
    // none is expected.
    host.Log().Clear();
    auto popup =
        UIStackControllerExtension::InstantiateAndPushView<AnimalProgressPopupController>(*stack, tpl);
    int closed = 0;
    popup->Init(
        animals->GetAnimalData(c.animal), [&closed] { ++closed; }, "Name");
    Settle();
    auto text =
        popup->GetTransform().Find("Panel/Bar/Text")->GetSceneObject().GetComponent<Engyn::TextLabel>();
    EXPECT_EQ(text->Text(), "3/9") << "the player's counts either way";
    auto* marker = dynamic_cast<Engyn::RectTransform*>(popup->GetTransform().Find("Panel/Bar/Marker").Get());
    // The marker sits at the earned share of the bar: with 3 of 9 pieces, a bar 300 wide puts it
    // at 100.
    EXPECT_NEAR(marker->AnchoredPosition().x, 3.f / 9.f * marker->GetRect().width, 0.01f);
    EXPECT_EQ(LoggedError("OnAppeared == has error with data"), !c.built);
    const auto& pieces = popup->Generator()->ListPieceControllers();
    EXPECT_EQ(pieces.size(), c.built ? 9u : 0u);
    // A piece has a texture only once it is earned, so pieces 0, 4 and 8 give three of the nine.
    int shown = 0;
    for (const auto& piece : pieces)
      if (piece->Quad()->MainTexture()) ++shown;
    EXPECT_EQ(shown, c.built ? 3 : 0) << "the earned pieces show the picture";
    // The refused fox has no pieces, so these checks apply to the hare's grid.
    for (const auto& piece : pieces) {
      EXPECT_EQ(piece->QuadSortingOrder(), 2) << "moved above the dim (c + 2)";
      EXPECT_EQ(piece->OutlineSortingOrder(), 3);
      EXPECT_FALSE(piece->GlowShown());
    }
    // The close action must run during the call itself, since the count is checked before any more
    // frames pass.
    popup->Close();
    EXPECT_EQ(closed, 1);
    Settle();
  }
}

TEST_F(AnimalScreens, TheDescriptionPanelRunsItsCloseActionAndOnlyHidesWithoutOne) {
  Start(3);
  auto object = Engyn::SceneObject::Create("Description");
  auto panel = object->AddComponent<AnimalDescriptionController>();
  // Starting inactive lets the next checks prove that Show turns the panel on.
  object->SetActive(false);
  AnimalDataModel animal;
  animal.Description = "animal_hare_desc";
  int closed = 0;
  panel->Show(animal, [&closed] { ++closed; });
  EXPECT_TRUE(object->ActiveSelf());
  panel->Close();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(object->ActiveSelf());
  // This panel never had Show called, so it has no close action to run; Close must still hide it.
  auto bare = Engyn::SceneObject::Create("Bare")->AddComponent<AnimalDescriptionController>();
  bare->Close();
  EXPECT_FALSE(bare->GetSceneObject().ActiveSelf());
}

}  // namespace

namespace {

using namespace CollectionScreensTest;

// The cut of two neighbours: the side they share is the same curve, so no gap or overlap shows.
TEST(PuzzlePieceCut, NeighboursShareTheSameCurveAndBordersStayStraight) {
  // Collects the points along one side, including the tab or notch around its middle. The
  // neighbour is moved by dx into this piece's space, so its edge at x = -0.5 becomes 0.5.
  // Rounding to thousandths absorbs float noise, and a set ignores the direction in which each
  // outline runs.
  const auto side = [](const std::vector<Engyn::Vector2>& outline, bool right, float dx) {
    std::set<std::pair<int, int>> points;
    for (const auto& p : outline)
      if (right ? p.x > 0.49f || (p.x > 0.2f && std::abs(p.y) < 0.25f)
                : p.x < -0.49f || (p.x < -0.2f && std::abs(p.y) < 0.25f))
        points.insert(
            {static_cast<int>(std::lround((p.x + dx) * 1000)), static_cast<int>(std::lround(p.y * 1000))});
    return points;
  };
  // Tries every cell of each grid from 1 by 1 to 6 by 6; a single piece has no neighbour and is
  // tested for its borders alone.
  for (int n = 1; n <= 6; ++n)
    for (int row = 0; row < n; ++row)
      for (int column = 0; column < n; ++column) {
        SCOPED_TRACE(std::to_string(n) + ": " + std::to_string(row) + "," + std::to_string(column));
        const auto outline = PuzzlePieceShape::Outline(PuzzleGridLayout::Masks(row, column, n));
        for (const auto& p : outline) {
          // Rows advance along x and columns along y, so row 0 holds the left border. A tab there
          // would reach past -0.5.
          if (row == 0) {
            EXPECT_GE(p.x, -0.5f - 1e-5f) << "the left border is straight";
          }
          if (column == n - 1) {
            EXPECT_LE(p.y, 0.5f + 1e-5f) << "the top border is straight";
          }
        }
        // The last row has no neighbour further along x to compare with.
        if (row + 1 >= n) continue;
        const auto next = PuzzlePieceShape::Outline(PuzzleGridLayout::Masks(row + 1, column, n));
        auto mine = side(outline, true, 0.f), theirs = side(next, false, 1.f);
        // The two corners of the shared side, (0.5, -0.5) and (0.5, 0.5), are taken out of both
        // sets, so the comparison covers the curve between them.
        mine.erase({500, -500});
        mine.erase({500, 500});
        theirs.erase({500, -500});
        theirs.erase({500, 500});
        EXPECT_EQ(mine, theirs);
      }
}

TEST_F(AnimalScreens, JustEarnedPiecesDropInTurnAndTheCompletionFollows) {
  Start(3);
  auto tpl = Engyn::Resources::Load<AnimalProgressPopupController>("Collection/AnimalProgressPopup");
  auto popup = UIStackControllerExtension::InstantiateAndPushView<AnimalProgressPopupController>(*stack, tpl);
  Settle();
  auto generator = popup->Generator();
  ASSERT_TRUE(generator);
  // The first three fields go into the record; the others are what the generator must make of it.
  struct Case {
    int32_t required;
    std::vector<int32_t> earned, added;
    size_t pieces, animated;
    int completionFrames;  // at 60 frames a second
  };
  // The times fit 36 frames plus 18 for each animated piece: 36 + 18 = 54 for one and 36 + 3 * 18
  // = 90 for three. Ten required pieces still give a grid of nine, whose numbers run from 0 to 8,
  // so 9 and 40 have no place in it.
  const std::vector<Case> cases = {
      {9, {0, 5}, {5}, 9, 1, 54},              // 0.9 s
      {9, {1, 3, 8, 2}, {8, 3, 2}, 9, 3, 90},  // 1.5 s, in visiting order
      {10, {0, 9, 40}, {9, 40}, 9, 0, 36},     // beyond the grid: not drawn
      {0, {0}, {0}, 0, 0, 0},                  // no grid: at once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.required);
    LastSavingAnimalModel record;
    record.RequiredPieces = c.required;
    record.EarnedPieces = c.earned;
    record.LastAddedAnimalPieces = c.added;
    int completed = 0;
    // The same generator is set up again for every case, so the counts below also show that the
    // pieces of the case before are gone.
    generator->Init(
        record, 0, [&completed] { ++completed; }, true, true, nullptr);
    EXPECT_EQ(generator->ListPieceControllers().size(), c.pieces);
    ASSERT_EQ(generator->AnimationPieces().size(), c.animated);
    // With no grid there is nothing to wait for: the completion must already have run inside Init.
    if (c.completionFrames == 0) {
      EXPECT_EQ(completed, 1);
      continue;
    }
    EXPECT_EQ(completed, 0);
    // Checks three frames before and three after the expected moment; for 54 frames that is at 51
    // and at 57.
    host.StepFrames(c.completionFrames - 3);
    EXPECT_EQ(completed, 0) << "not before its time";
    host.StepFrames(6);
    EXPECT_EQ(completed, 1);
    // Once the completion has run, the dropped pieces must be visible and the fading of their glow
    // must be the last animation started.
    for (const auto& piece : generator->AnimationPieces()) {
      EXPECT_TRUE(piece->Quad()->GetSceneObject().ActiveSelf()) << "dropped in";
      EXPECT_EQ(piece->LastGroup(), "FadeOutGlow");
    }
  }
}

}  // namespace
