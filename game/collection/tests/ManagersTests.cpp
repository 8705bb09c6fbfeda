/*
 * Checks the rules the animal and region managers apply to configured tables, the player's level
 * and the rescued animals. Each test writes its tables as JSON through Configure, sets a level or
 * a rescue save where it matters, and compares the ids or points that come back. Configure builds
 * new managers each time, while the player with its level and rescue model carries on, so the
 * order of these calls within a test matters. Draws are random but start from the fixture's seed.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/tests/CollectionTestSupport.hpp"

namespace {

using namespace CollectionTest;
using Engyn::LogType;

using Managers = World;

// r1 and R1 differ only in case and must stay separate regions. The score of 4000000000 is above
// the 32-bit signed maximum of 2147483647, so the sums show that points are added in a wider type:
// 3 + 4000000000 = 4000000003.
TEST_F(Managers, AnimalsByRegionAndTheirPoints) {
  Configure(
      R"([{"id":"r1"},{"id":"R1"},{"id":"r2"}])",
      R"([{"id":"a","rgid":"r1","score":3},{"id":"b","rgid":"R1","score":5},{"id":"c","rgid":"r1","score":4000000000}])",
      "[]");
  EXPECT_EQ(Ids(animalManager->GetAllAnimalsInRegion("r1")), (std::vector<std::string>{"a", "c"}))
      << "case-sensitive";
  EXPECT_TRUE(animalManager->GetRescuedAnimalsInRegion("r1").empty()) << "no rescue model yet";
  EXPECT_FALSE(regionManager->IsRegionCompleted("r1"));
  Rescue(R"({"res_ani":["c"]})");
  EXPECT_EQ(Ids(animalManager->GetRescuedAnimalsInRegion("r1")), std::vector<std::string>{"c"});
  EXPECT_EQ(regionManager->GetCountRescuedAnimalsInRegion("r1"), 1);
  EXPECT_EQ(regionManager->GetCountAllAnimalsInRegion("r1"), 2);
  EXPECT_EQ(regionManager->GetCurrentRescuedPoint("r1"), 4000000000LL);
  EXPECT_EQ(regionManager->GetCurrentRescuedPoint("R1"), 0);
  EXPECT_EQ(regionManager->GetTotalRescuedPointOfRegion("r1"), 4000000003LL);
  EXPECT_TRUE(regionManager->IsRegionHasProgress("r1"));
  EXPECT_FALSE(regionManager->IsRegionHasProgress("r2"));
  // Unknown ids give an empty pointer, not an error, so callers have to test the result.
  EXPECT_FALSE(regionManager->GetRegionData("nowhere"));
  EXPECT_FALSE(regionManager->RandomAnimalInRegion("nowhere"));
}

// The animals of r1, off and late are all rescued, so what keeps the last two out of
// RegionsCompleted is being disabled or needing level 9. The region without animals shows that
// none of none does not count as complete.
TEST_F(Managers, RegionsUnlockByLevelAndCompleteWithEveryAnimal) {
  Configure(
      R"([{"id":"r1","rq_lvl":1},{"id":"off","rq_lvl":1,"enabled":false},{"id":"late","rq_lvl":9},{"id":"empty","rq_lvl":1}])",
      R"([{"id":"a","rgid":"r1"},{"id":"o","rgid":"off"},{"id":"l","rgid":"late"}])", "[]");
  SetLevel(5);
  Rescue(R"({"res_ani":["a","o","l"]})");
  EXPECT_TRUE(regionManager->IsRegionUnlocked(*regionManager->GetRegionData("r1")));
  EXPECT_FALSE(regionManager->IsRegionUnlocked(*regionManager->GetRegionData("off"))) << "disabled";
  EXPECT_FALSE(regionManager->IsRegionUnlocked(*regionManager->GetRegionData("late")));
  EXPECT_FALSE(regionManager->IsRegionCompleted("empty")) << "no animals";
  EXPECT_FALSE(regionManager->IsRegionHasProgress("empty"));
  EXPECT_EQ(Ids(regionManager->RegionsCompleted()), std::vector<std::string>{"r1"})
      << "unlocked and completed";
  // Level 9 equals late's requirement, and that is enough to unlock it.
  SetLevel(9);
  EXPECT_EQ(Ids(regionManager->RegionsCompleted()), (std::vector<std::string>{"r1", "late"}));
}

// Of the seven regions three can be chosen: off is disabled, late needs level 50, empty has no
// animals and done is fully rescued. With 3 candidates for 2 places r1 is dropped; with 3 for 3 it
// stays, as dropping it would leave a place unfilled.
TEST_F(Managers, SelectableRegionsDropTheExcludedOneOnlyWhenThereAreMore) {
  Configure(
      R"([{"id":"r1","rq_lvl":1},{"id":"r2","rq_lvl":1},{"id":"r3","rq_lvl":1},{"id":"off","enabled":false},
                {"id":"late","rq_lvl":50},{"id":"empty","rq_lvl":1},{"id":"done","rq_lvl":1}])",
      R"([{"id":"a1","rgid":"r1"},{"id":"a2","rgid":"r2"},{"id":"a3","rgid":"r3"},{"id":"o","rgid":"off"},
                {"id":"l","rgid":"late"},{"id":"d","rgid":"done"}])",
      "[]");
  SetLevel(3);
  Rescue(R"({"res_ani":["d"]})");
  std::map<std::string, int> seen;
  for (int i = 0; i < 50; ++i) {
    const auto picked = Ids(regionManager->GetSelectableRegions(2, "r1"));
    ASSERT_EQ(Sorted(picked), (std::vector<std::string>{"r2", "r3"})) << "more than 2: r1 goes";
    // Counts which region comes first. Both r2 and r3 must lead at least once in the 50 rounds,
    // which a fixed order could not give.
    ++seen[picked.front()];
    EXPECT_EQ(Sorted(Ids(regionManager->GetSelectableRegions(3, "r1"))),
              (std::vector<std::string>{"r1", "r2", "r3"}))
        << "no more than asked: r1 stays";
  }
  EXPECT_EQ(seen.size(), 2u) << "in random order";

  Configure(R"([{"id":"r1","rq_lvl":1},{"id":"r2","rq_lvl":1}])",
            R"([{"id":"a1","rgid":"r1"},{"id":"a2","rgid":"r2"}])", "[]");
  EXPECT_EQ(Sorted(Ids(regionManager->GetSelectableRegions(2, "r1"))),
            (std::vector<std::string>{"r1", "r2"}));
  SetLevel(0);
  EXPECT_TRUE(regionManager->GetSelectableRegions(1, "").empty());
}

// Three regions show three sides of the draw: one weight far above the others, a share that can be
// measured, and no weights at all.
TEST_F(Managers, TheNextAnimalIsDrawnByWeight) {
  Configure(
      R"([{"id":"r"},{"id":"s"},{"id":"z"}])",
      R"([{"id":"one","rgid":"r","weight":1},{"id":"big","rgid":"r","weight":20000},{"id":"fifty","rgid":"r","weight":50},
                {"id":"rare","rgid":"s","weight":1},{"id":"common","rgid":"s","weight":9999},
                {"id":"z1","rgid":"z"},{"id":"z2","rgid":"z"}])",
      "[]");
  Rescue("{}");
  for (int i = 0; i < 100; ++i) ASSERT_EQ(regionManager->RandomAnimalInRegion("r")->AnimalId, "big");

  int common = 0;
  for (int i = 0; i < 10000; ++i)
    common += regionManager->RandomAnimalInRegion("s")->AnimalId == "common" ? 1 : 0;
  // The weights add up to 1 + 9999 = 10000, so about one draw in 10000 should be rare; the bound
  // allows up to ten.
  EXPECT_GE(common, 9990);

  EXPECT_EQ(regionManager->RandomAnimalInRegion("z")->AnimalId, "z1")
      << "all weights 0: the first in table order";
  // The rescued list is changed in place on the player's model, without a new Configure, so the
  // managers have to read it at the time of the draw.
  PlayerCollectionSection::Of(Player()).SavingAnimal()->RescuedAnimals = {"z1", "z2"};
  EXPECT_FALSE(regionManager->RandomAnimalInRegion("z")) << "all rescued";
  EXPECT_FALSE(regionManager->RandomAnimalInRegion(*regionManager->GetRegionData("z")));
}

// At level 3 the only region, which needs 4, is still locked: the answer is an empty id and an
// error naming the level. No rescue model is set, so this also has to work for a player without
// one.
TEST_F(Managers, TheAvailableAnimalOrWhyThereIsNone) {
  Configure(R"([{"id":"r1","rq_lvl":4}])", R"([{"id":"a","rgid":"r1"}])", "[]");
  SetLevel(3);
  EXPECT_EQ(regionManager->GetAvailableAnimal(), "");
  EXPECT_TRUE(LoggedText(LogType::Error, "GetFirstAnimalForNewUser - No region for this level 3???"));
  SetLevel(4);
  EXPECT_EQ(regionManager->GetAvailableAnimal(), "a");
}

// Regions below the given level are passed over, and one exactly at it counts. In the sorted table
// b and c at 15 are taken and d at 20 is not. In the unsorted one a at 20 comes first and b at 15
// joins it, so the result depends on table order.
TEST_F(Managers, TheNextRegionsToUnlock) {
  struct Case {
    const char* what;
    std::string regions;
    int32_t level;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"sorted",
       R"([{"id":"a","rq_lvl":10},{"id":"b","rq_lvl":15},{"id":"c","rq_lvl":15},{"id":"d","rq_lvl":20}])",
       12,
       {"b", "c"}},
      {"unsorted", R"([{"id":"a","rq_lvl":20},{"id":"b","rq_lvl":15}])", 12, {"a", "b"}},
      {"at the level itself", R"([{"id":"a","rq_lvl":12},{"id":"b","rq_lvl":15}])", 12, {"a"}},
      {"none left", R"([{"id":"a","rq_lvl":1}])", 12, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Configure(c.regions, "[]", "[]");
    EXPECT_EQ(Ids(regionManager->GetNextUnlockRegion(c.level)), c.expected);
  }
}

TEST_F(Managers, TheInstalledManagersFollowANewParse) {
  // The manager is resolved before the tables are parsed, yet must answer from them afterwards, so
  // it cannot rely on rows copied when it was made.
  auto installed = Lanternfold::Dependency::Services::Resolve<RegionManager>();
  ASSERT_TRUE(installed);
  Configure(R"([{"id":"r1"}])", R"([{"id":"a","rgid":"r1"}])", "[]");
  EXPECT_TRUE(installed->GetRegionData("r1"));
  EXPECT_EQ(installed->GetCountAllAnimalsInRegion("r1"), 1);
  EXPECT_EQ(installed->Player(), game->Player());
}

}  // namespace
