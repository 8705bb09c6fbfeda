/*
 * Checks how the saved-animal model turns player levels into picture pieces, rescued animals and
 * region progress. A test configures small JSON tables, sets the highest level, and builds a model
 * from a save-section string through Rescue. The level picks a milestone, the milestone fixes how
 * many pieces a level adds, and AddAnimalPieces applies them and leaves a record of the step in
 * LastSavingAnimal, which the tests read back. The level has to be set before the model is built,
 * because its milestone is already expected right after construction in the first test.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "game/collection/AnimalMilestoneDataModel.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/tests/CollectionTestSupport.hpp"

namespace {

using namespace CollectionTest;
using Engyn::LogType;

// The region score is paid on top of the animal's when its last animal is rescued: a1 completing
// r1 gives 20 + 100 = 120, while b1 alone gives 6.
constexpr const char* kRegions =
    R"([{"id":"r1","score":100,"rq_lvl":1,"bg_bundle":"bg_r1"},{"id":"r2","score":50,"rq_lvl":1}])";
// b0 carries the weight that makes it the expected pick for r2. b1 and b2 have no weight, so they
// exercise the fallback to table order once b0 is rescued.
constexpr const char* kAnimals = R"([{"id":"a0","rgid":"r1","score":10},{"id":"a1","rgid":"r1","score":20},
  {"id":"b0","rgid":"r2","score":5,"weight":10000},{"id":"b1","rgid":"r2","score":6},{"id":"b2","rgid":"r2","score":7}])";
// Rows join without gaps: a row covers rq_lvl levels starting at lvl, so 1 + 5 = 6 and 6 + 10 = 16
// are the starts of the next rows. Changing one number moves the expectations of several tests.
constexpr const char* kMilestones =
    R"([{"lvl":1,"rq_lvl":5,"rq_piece":10},{"lvl":6,"rq_lvl":10,"rq_piece":20},{"lvl":16,"rq_lvl":20,"rq_piece":30}])";

// Fixture with the default tables loaded. A test that needs other tables calls Configure again and
// then builds a new model, since an existing one may still hold a milestone from the earlier
// tables.
struct RescueModel : World {
  void SetUp() override {
    World::SetUp();
    Configure(kRegions, kAnimals, kMilestones);
  }
  // Replaces the milestone derived from the level, so a test can pick the divisor and the picture
  // size without writing a table for it.
  static void Milestone(SavingAnimalModel& model, int32_t level, int32_t requiredLevel,
                        int32_t requiredPiece) {
    model.CurrentAnimalMilestone =
        std::make_shared<AnimalMilestoneDataModel>(level, requiredLevel, requiredPiece);
  }
  // Yields 0 to count - 1, the piece indexes of a full picture of that size; count must not be
  // negative, as it is cast to size_t.
  static std::vector<int32_t> Range(int32_t count) {
    std::vector<int32_t> out(static_cast<size_t>(count));
    std::iota(out.begin(), out.end(), 0);
    return out;
  }
};

// Past the last row the same 20-level span repeats: 16 + 20 = 36, then 36 + 20 = 56. Level 55 is
// the last one of the span that starts at 36, and 56 opens the next. Span and piece count stay
// those of the last row.
TEST_F(RescueModel, TheMilestoneFollowsTheHighestLevelAndExtrapolatesPastTheTable) {
  struct Case {
    int32_t maxLevel, level, requiredLevel, requiredPiece;
  };
  for (const Case& c : std::vector<Case>{
           {3, 1, 5, 10}, {20, 16, 20, 30}, {36, 36, 20, 30}, {55, 36, 20, 30}, {56, 56, 20, 30}}) {
    SCOPED_TRACE(c.maxLevel);
    SetLevel(c.maxLevel);
    auto model = Rescue("{}");
    ASSERT_TRUE(model->CurrentAnimalMilestone);
    EXPECT_EQ(model->CurrentAnimalMilestone->Level, c.level);
    EXPECT_EQ(model->CurrentAnimalMilestone->RequiredLevel, c.requiredLevel);
    EXPECT_EQ(model->CurrentAnimalMilestone->RequiredPiece, c.requiredPiece);
  }
}

TEST_F(RescueModel, WithoutAMilestoneNothingIsCountedAndNothingFails) {
  // Below the first row the model keeps what it had: none for a model just read.
  Configure(kRegions, kAnimals, R"([{"lvl":5,"rq_lvl":5,"rq_piece":10}])");
  SetLevel(2);
  auto model = Rescue(R"({"anid":"a1","rgid":"r1"})");
  EXPECT_FALSE(model->CurrentAnimalMilestone);
  // A milestone is put in by hand to show that an update finding no row for level 2 leaves the old
  // value rather than clearing it.
  Milestone(*model, 1, 5, 10);
  model->UpdateCurrentAnimalMilestone();
  EXPECT_EQ(model->CurrentAnimalMilestone->Level, 1) << "kept";

  // An empty table differs from a level below the first row: here an error is logged. The calls
  // that follow must still return zero or empty without a milestone to read.
  Configure(kRegions, kAnimals, "[]");
  model = Rescue(R"({"anid":"a1","rgid":"r1"})");
  EXPECT_TRUE(LoggedText(LogType::Error, "Cannot get Animal Milestone config!"));
  EXPECT_FALSE(model->CurrentAnimalMilestone);
  EXPECT_EQ(model->LevelNeededToCompleteCurrentAnimalMilestone(), 0);
  EXPECT_TRUE(animalManager->GetPiecesToAdd(*model).empty());
  EXPECT_EQ(model->AddAnimalPieces(animalManager->GetAnimalData("a1")), 0);
  // The record exists but names no animal, and JustSavedAnimal stays false, so callers can test
  // AnimalData without first testing the record.
  ASSERT_TRUE(model->LastSavingAnimal);
  EXPECT_FALSE(model->LastSavingAnimal->AnimalData) << "no popup";
  EXPECT_EQ(model->AnimalId, "a1");
  EXPECT_FALSE(PlayerCollectionSection::Of(Player()).JustSavedAnimal());
}

// Levels still needed are start + required levels - current level, and the share is the missing
// pieces divided by that, rounded down. At level 1 with 3 required levels this is 1 + 3 - 1 = 3,
// and 7 / 3 gives 2. At level 4 the divisor would be 0 and at level 7 it would be -3; both hand
// out all 7 missing pieces instead of dividing.
TEST_F(RescueModel, ALevelAddsTheMissingPiecesOverTheLevelsStillNeeded) {
  struct Case {
    const char* what;
    std::vector<int32_t> earned;
    int32_t requiredLevel, requiredPiece, currentLevel;
    size_t added;
  };
  const std::vector<Case> cases = {
      {"7 missing over 3 levels", {0, 4, 9}, 3, 10, 1, 2},
      {"7 missing over 2 levels", {0, 4, 9}, 2, 10, 1, 3},
      {"7 missing over 1 level", {0, 4, 9}, 1, 10, 1, 7},
      {"20 over 10", {}, 10, 20, 1, 2},
      {"10 over 20", {}, 20, 10, 1, 0},
      {"0 levels still needed", {0, 4, 9}, 3, 10, 4, 7},
      {"-3 levels still needed", {0, 4, 9}, 3, 10, 7, 7},
      {"the picture already full", Range(10), 3, 10, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetLevel(c.currentLevel);
    auto model = Rescue(R"({"anid":"a1","rgid":"r1"})");
    // Pieces and milestone are set after the model is built, so they override what the section and
    // the level gave it.
    model->EarnedPieces = c.earned;
    Milestone(*model, 1, c.requiredLevel, c.requiredPiece);
    const std::vector<int32_t> pieces = animalManager->GetPiecesToAdd(*model);
    EXPECT_EQ(pieces.size(), c.added);
    // Which pieces are chosen is not fixed, so the test checks properties instead: no repeats,
    // indexes inside the picture, and none that was earned before.
    const std::set<int32_t> distinct(pieces.begin(), pieces.end());
    EXPECT_EQ(distinct.size(), pieces.size());
    for (int32_t piece : pieces) {
      EXPECT_TRUE(piece >= 0 && piece < c.requiredPiece) << piece;
      EXPECT_EQ(std::count(c.earned.begin(), c.earned.end(), piece), 0) << piece << " was earned before";
    }
    // The overload without arguments has to find the same earned pieces and milestone, although
    // both were set directly on the model Rescue returned.
    EXPECT_EQ(animalManager->GetPiecesToAdd().size(), c.added) << "the player's own model";
  }
}

TEST_F(RescueModel, TheLastPiecesRescueTheAnimalAndMayCompleteItsRegion) {
  struct Case {
    const char* what;
    std::string section;
    std::string animal;
    int64_t points;
    const char* completed;
  };
  const std::vector<Case> cases = {
      {"the region's last animal",
       R"({"anid":"a1","en_piece":[0,1,2,3,4,5,6,7,8],"res_ani":["a0"],"rgid":"r1"})", "a1", 120, "r1"},
      {"one of three", R"({"anid":"b1","en_piece":[0,1,2,3,4,5,6,7,8],"rgid":"r2"})", "b1", 6, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetLevel(5);  // the first milestone's last level: 1 level still needed
    auto model = Rescue(c.section);
    // Copied before the call, because AddAnimalPieces appends the rescued id to this list.
    const std::vector<std::string> rescuedBefore = model->RescuedAnimals;
    auto animal = animalManager->GetAnimalData(c.animal);
    EXPECT_EQ(model->AddAnimalPieces(animal), c.points);
    const LastSavingAnimalModel& record = *model->LastSavingAnimal;
    EXPECT_EQ(record.AnimalData, animal);
    // With 9 of 10 pieces earned only index 9 is missing, so the result is exact here even though
    // piece choice is otherwise open.
    EXPECT_EQ(record.LastAddedAnimalPieces, std::vector<int32_t>{9});
    EXPECT_EQ(record.EarnedPieces, Range(10));
    EXPECT_EQ(record.RequiredPieces, 10);
    EXPECT_EQ(record.RescuedAnimal, animal);
    EXPECT_EQ(record.CompletedRegion ? record.CompletedRegion->RegionId : "", c.completed ? c.completed : "");
    // The rescue empties the model's own progress, while the record keeps the full picture for the
    // popup to show.
    EXPECT_FALSE(model->HasAnimalInProgress());
    EXPECT_TRUE(model->EarnedPieces.empty());
    EXPECT_EQ(model->RescuedAnimals.size(), rescuedBefore.size() + 1);
    EXPECT_EQ(model->RescuedAnimals.back(), c.animal);
    EXPECT_TRUE(PlayerCollectionSection::Of(Player()).JustSavedAnimal());
  }
}

// Twelve earned pieces against a milestone of 10 leave nothing to add, yet the animal must not get
// stuck. The record is cut to indexes 0 to 9, and one of them is presented as just added. Only
// b0's score of 5 is paid, as r2 still has other animals.
TEST_F(RescueModel, APictureFullerThanItsMilestoneIsRescuedWithOneShownPiece) {
  SetLevel(3);
  auto model = Rescue(R"({"anid":"b0","en_piece":[0,1,2,3,4,5,6,7,8,9,10,11],"rgid":"r2"})");
  auto animal = animalManager->GetAnimalData("b0");
  EXPECT_EQ(model->AddAnimalPieces(animal), 5);
  const LastSavingAnimalModel& record = *model->LastSavingAnimal;
  EXPECT_EQ(record.AnimalData, animal);
  // Sorted on a copy, since the order in the record matters below: the piece shown as new has to
  // be the last one in the list.
  std::vector<int32_t> shown = record.EarnedPieces;
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, Range(10));
  ASSERT_EQ(record.LastAddedAnimalPieces.size(), 1u);
  EXPECT_EQ(record.LastAddedAnimalPieces.front(), record.EarnedPieces.back());
  EXPECT_EQ(record.RescuedAnimal, animal);
  EXPECT_EQ(model->RescuedAnimals, std::vector<std::string>{"b0"});
}

TEST_F(RescueModel, NoAnimalOrNoPieceLeavesAnEmptyRecord) {
  SetLevel(1);
  auto model = Rescue(R"({"anid":"a1","rgid":"r1"})");
  EXPECT_EQ(model->AddAnimalPieces(nullptr), 0);
  EXPECT_TRUE(LoggedText(LogType::Error, "currentAnimal null"));
  ASSERT_TRUE(model->LastSavingAnimal);
  EXPECT_FALSE(model->LastSavingAnimal->AnimalData);

  // 3 pieces over 5 levels give none on the first.
  Configure(kRegions, kAnimals, R"([{"lvl":1,"rq_lvl":5,"rq_piece":3}])");
  // The model is built anew to take up the 3-piece milestone. At level 1 the share is 3 / 5, which
  // rounds down to 0, so the level leaves an empty record.
  model = Rescue(R"({"anid":"a1","rgid":"r1"})");
  EXPECT_EQ(model->AddAnimalPieces(animalManager->GetAnimalData("a1")), 0);
  EXPECT_FALSE(model->LastSavingAnimal->AnimalData);
  EXPECT_TRUE(model->LastSavingAnimal->EarnedPieces.empty());
  EXPECT_FALSE(PlayerCollectionSection::Of(Player()).JustSavedAnimal());
}

// Follows one model through a rescue, the completed region, a new region and an unknown one. The
// steps depend on each other: ChooseSameRegion has nothing left in r1 only because the call before
// it rescued a1.
TEST_F(RescueModel, ChoosingARegionStartsItsNextAnimal) {
  SetLevel(5);
  auto model = Rescue(R"({"anid":"a1","en_piece":[0,1,2,3,4,5,6,7,8],"res_ani":["a0"],"rgid":"r1"})");
  model->AddAnimalPieces(animalManager->GetAnimalData("a1"));
  model->ChooseSameRegion();
  EXPECT_FALSE(model->HasAnimalInProgress()) << "r1 is completed";

  model->ChooseRegion("r2");
  EXPECT_EQ(model->AnimalId, "b0") << "the certain animal";
  EXPECT_EQ(model->LastRegionId, "r2");
  EXPECT_TRUE(model->EarnedPieces.empty());
  // Choosing a region writes a record too, with the new animal and its piece count but no added
  // pieces, which is why JustSavedAnimal is false.
  EXPECT_EQ(model->LastSavingAnimal->AnimalData, animalManager->GetAnimalData("b0"));
  EXPECT_EQ(model->LastSavingAnimal->RequiredPieces, 10);
  EXPECT_FALSE(PlayerCollectionSection::Of(Player()).JustSavedAnimal()) << "no piece to show";
  EXPECT_EQ(model->GetCurrentRegion(), regionManager->GetRegionData("r2"));

  // An unknown region id drops the animal started just before, so no progress on b0 is left over.
  model->ChooseRegion("nowhere");
  EXPECT_FALSE(model->HasAnimalInProgress());
  EXPECT_FALSE(model->LastSavingAnimal->AnimalData);
  EXPECT_FALSE(model->GetCurrentRegion());
}

TEST_F(RescueModel, TheSameRegionGoesOnWhileItHasAnimalsLeft) {
  SetLevel(5);
  auto model = Rescue(R"({"anid":"","res_ani":["b0"],"rgid":"r2"})");
  model->ChooseSameRegion();
  EXPECT_EQ(model->AnimalId, "b1") << "every weight 0: the first unrescued in table order";
  EXPECT_EQ(model->LastRegionId, "r2");
}

// At level 4 the milestone needs 1 + 5 - 4 = 2 more levels, and at level 5 only 1, which counts as
// nearly done. The region check looks at animals instead: r1 has one left, r2 has three. With no
// animal in progress both answers are false, even at level 5.
TEST_F(RescueModel, NearlyDoneAsksTheLevelsAndTheAnimalsLeft) {
  SetLevel(4);
  auto model = Rescue(R"({"anid":"a1","res_ani":["a0"],"rgid":"r1"})");
  EXPECT_EQ(model->LevelNeededToCompleteCurrentAnimalMilestone(), 2);
  EXPECT_FALSE(model->CurrentAnimalNearlyDone());
  EXPECT_TRUE(model->CurrentRegionNearlyDone()) << "one animal of r1 left";
  SetLevel(5);
  EXPECT_TRUE(model->CurrentAnimalNearlyDone());
  model = Rescue(R"({"anid":"b0","rgid":"r2"})");
  EXPECT_FALSE(model->CurrentRegionNearlyDone());
  model = Rescue(R"({"anid":"","rgid":"r2"})");
  EXPECT_FALSE(model->CurrentAnimalNearlyDone());
  EXPECT_FALSE(model->CurrentRegionNearlyDone());
}

TEST_F(RescueModel, AlertsShowRescuedAnimalsNotYetViewed) {
  auto model = Rescue(R"({"anid":"b2"})");
  EXPECT_FALSE(model->ShouldShowRegionListAlert());
  // Listed out of table order on purpose, so the b0, b1 result below shows that the order comes
  // from the animal table and not from the rescues.
  model->RescuedAnimals = {"b1", "a0", "b0"};
  EXPECT_TRUE(model->ShouldShowRegionListAlert());
  EXPECT_TRUE(model->ShouldShowAnimalAlert("b1"));
  EXPECT_FALSE(model->ShouldShowAnimalAlert("b2")) << "not rescued";
  EXPECT_EQ(model->GetNotViewAnimals("r2"), (std::vector<std::string>{"b0", "b1"})) << "table order";
  // Viewing an id twice in one call stores it once, which keeps the saved list free of repeats.
  model->ViewAnimals({"b1", "b1"});
  EXPECT_EQ(model->viewedAnimals, std::vector<std::string>{"b1"});
  EXPECT_FALSE(model->ShouldShowAnimalAlert("b1"));
  // One unviewed animal is enough to keep the region's alert: b0 is still new after b1 was viewed.
  EXPECT_TRUE(model->ShouldShowRegionAlert("r2"));
  model->ViewAnimal("b0");
  model->ViewAnimal("a0");
  EXPECT_FALSE(model->ShouldShowRegionAlert("r2"));
  EXPECT_FALSE(model->ShouldShowRegionListAlert());
}

TEST_F(RescueModel, TheSaveSectionRoundTripsAndReadsBadInputAsEmpty) {
  auto model = Rescue(R"({"anid":"a1","en_piece":[3,0,7],"res_ani":["a0"],"rgid":"r1","view_ani":["a0"]})");
  auto saved = model->Serialize();
  EXPECT_EQ(saved->Keys(), (std::vector<std::string>{"anid", "en_piece", "res_ani", "rgid", "view_ani"}));
  EXPECT_EQ(saved->GetValue("anid")->ToString(), "a1");
  EXPECT_EQ(model->EarnedPieces, (std::vector<int32_t>{3, 0, 7}));
  EXPECT_EQ(model->SerializeEarnedPieces()->Count(), 3);
  // Reads the saved dictionary back into a second model; piece order 3, 0, 7 must survive, not
  // just the set of pieces.
  SavingAnimalModel back(*saved, regionManager, animalManager);
  EXPECT_EQ(back.AnimalId, "a1");
  EXPECT_EQ(back.EarnedPieces, model->EarnedPieces);
  EXPECT_EQ(back.RescuedAnimals, std::vector<std::string>{"a0"});
  EXPECT_EQ(back.LastRegionId, "r1");
  EXPECT_EQ(back.viewedAnimals, std::vector<std::string>{"a0"});
  EXPECT_TRUE(back.Serialize()->EqualsDic(*saved));

  struct Case {
    const char* what;
    std::string section;
    std::string animal, region;
    std::vector<int32_t> pieces;
    size_t rescued;
    size_t errors;
  };
  // Bad pieces are dropped one by one with an error each: in 3, 3, -1, 5, 3 the two repeats and
  // the negative give 3 errors, and 3, 5 remain. Keys of the wrong kind read as empty without an
  // error.
  const std::vector<Case> cases = {
      {"no rgid", R"({"anid":"a1","en_piece":[1]})", "a1", "", {1}, 0, 0},
      {"an empty anid", R"({"anid":"","rgid":"r1"})", "", "r1", {}, 0, 0},
      {"repeated and negative pieces", R"({"anid":"a1","en_piece":[3,3,-1,5,3]})", "a1", "", {3, 5}, 0, 3},
      {"every key of the wrong kind",
       R"({"anid":[1],"en_piece":"x","res_ani":{"a":1},"rgid":{},"view_ani":3})",
       "",
       "",
       {},
       0,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, or errors of the previous one would be added to this count.
    host.Log().Clear();
    SavingAnimalModel read(*Json(c.section)->AsDic(), regionManager, animalManager);
    EXPECT_EQ(read.AnimalId, c.animal);
    EXPECT_EQ(read.LastRegionId, c.region);
    EXPECT_EQ(read.EarnedPieces, c.pieces);
    EXPECT_EQ(read.RescuedAnimals.size(), c.rescued);
    EXPECT_EQ(Logged(LogType::Error).size(), c.errors);
  }
  // With no animal the key is still written, holding an empty string.
  model->AnimalId.clear();
  EXPECT_EQ(model->Serialize()->GetValue("anid")->ToString(), "");
}

// Without a save section the model picks its own start: r2 needs level 6, so r1 is the region open
// at level 1, and a1 with weight 10000 is taken over a0 although a0 comes first in the table.
TEST_F(RescueModel, ANewPlayerStartsOnTheCertainAnimal) {
  Configure(
      R"([{"id":"r1","rq_lvl":1},{"id":"r2","rq_lvl":6}])",
      R"([{"id":"a0","rgid":"r1","weight":5},{"id":"a1","rgid":"r1","weight":10000},{"id":"z","rgid":"r2"}])",
      kMilestones);
  SetLevel(1);
  SavingAnimalModel model(regionManager, animalManager);
  EXPECT_EQ(model.AnimalId, "a1");
  EXPECT_EQ(model.LastRegionId, "r1");
  ASSERT_TRUE(model.CurrentAnimalMilestone);
  EXPECT_EQ(model.CurrentAnimalMilestone->RequiredPiece, 10);
}

}  // namespace
