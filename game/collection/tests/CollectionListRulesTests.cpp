// The orders, counts and sizes the collection's lists and popups show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/collection/tests/CollectionTestSupport.hpp"
#include "game/collection/ui/CollectionListRules.hpp"

namespace {

using namespace CollectionTest;

using Rules = World;

// Writes each card as its region id and the number behind its progress value, such as "B:3". The
// expected texts therefore depend on the numeric values of that enumeration, and renumbering it
// breaks them.
std::vector<std::string> Cards(const std::vector<RegionListItemDataModel>& cards) {
  std::vector<std::string> out;
  for (const auto& card : cards)
    out.push_back(card.Data->RegionId + ":" + std::to_string(static_cast<int>(card.Progress)));
  return out;
}

// At level 10, B holds the current animal (3), C has one of two rescued (4), A has its only animal
// rescued (5), D has none (2) and E needs level 50 (1). The disabled region gets no card although
// its animal is rescued, and neither does the region without animals.
TEST_F(Rules, RegionCardsComeCurrentThenProgressCompleteUnlockedLocked) {
  Configure(R"([{"id":"A","rq_lvl":1},{"id":"off","rq_lvl":1,"enabled":false},{"id":"B","rq_lvl":1},
                {"id":"empty","rq_lvl":1},{"id":"C","rq_lvl":1},{"id":"D","rq_lvl":1},{"id":"E","rq_lvl":50}])",
            R"([{"id":"a1","rgid":"A"},{"id":"o1","rgid":"off"},{"id":"b1","rgid":"B"},{"id":"b2","rgid":"B"},
                {"id":"c1","rgid":"C"},{"id":"c2","rgid":"C"},{"id":"d1","rgid":"D"},{"id":"e1","rgid":"E"}])",
            R"([{"lvl":1,"rq_lvl":5,"rq_piece":9}])");
  SetLevel(10);
  auto rescue = Rescue(R"({"anid":"b1","rgid":"B","res_ani":["a1","c1","b2","o1"]})");
  // B has progress of its own, yet shows once, first, as the region being rescued.
  EXPECT_EQ(Cards(CollectionListRules::SortRegionList(game->RegionCollection()->RegionDataModels().Values(),
                                                      *regionManager, rescue.get())),
            (std::vector<std::string>{"B:3", "C:4", "A:5", "D:2", "E:1"}));
  // The region id stays B and only the animal is cleared. B then counts as a region in progress,
  // with b2 rescued, and stands before C as it does in the table.
  rescue->AnimalId.clear();
  EXPECT_EQ(Cards(CollectionListRules::SortRegionList(game->RegionCollection()->RegionDataModels().Values(),
                                                      *regionManager, rescue.get())),
            (std::vector<std::string>{"B:4", "C:4", "A:5", "D:2", "E:1"}))
      << "without an animal in progress the first region with progress leads";
  EXPECT_EQ(Cards(CollectionListRules::SortRegionList(game->RegionCollection()->RegionDataModels().Values(),
                                                      *regionManager, nullptr)),
            (std::vector<std::string>{"A:2", "B:2", "C:2", "D:2", "E:1"}))
      << "no rescue progress at all";
}

// One of 20 in a bar of 400 would be 20 wide and is raised to 70, while 10 of 20 gives the plain
// 200. Nothing rescued stays at 0, and a total of 0 gives 0 even with 3 rescued.
TEST(CollectionRules, BarWidthHasAMinimumOnceAnythingIsRescued) {
  const struct {
    float container;
    int32_t rescued, total;
    float width;
  } cases[] = {{400, 1, 20, 70},   {400, 0, 20, 0}, {400, 10, 20, 200},
               {400, 20, 20, 400}, {400, 0, 0, 0},  {400, 3, 0, 0}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(CollectionListRules::ProgressBarWidth(c.container, c.rescued, c.total), c.width)
        << c.rescued << "/" << c.total;
}

// The current animal leads although its order, 1, is the lowest. The rescued ones follow as 9, 5,
// 3, whatever their order in the rescue list, and then the others as 7, 2. Without a rescue only
// the descending order counts, which puts "cur" last.
TEST_F(Rules, AnimalsComeCurrentThenRescuedThenOthersByDescendingOrder) {
  Configure(
      R"([{"id":"r","rq_lvl":1}])",
      R"([{"id":"cur","rgid":"r","order":1},{"id":"x3","rgid":"r","order":3},{"id":"o2","rgid":"r","order":2},
                {"id":"x9","rgid":"r","order":9},{"id":"o7","rgid":"r","order":7},{"id":"x5","rgid":"r","order":5}])",
      R"([{"lvl":1,"rq_lvl":5,"rq_piece":9}])");
  auto rescue = Rescue(R"({"anid":"cur","rgid":"r","res_ani":["x3","x9","x5"]})");
  EXPECT_EQ(Ids(CollectionListRules::OrderAnimals(animalManager->GetAllAnimalsInRegion("r"), rescue.get())),
            (std::vector<std::string>{"cur", "x9", "x5", "x3", "o7", "o2"}));
  EXPECT_EQ(Ids(CollectionListRules::OrderAnimals(animalManager->GetAllAnimalsInRegion("r"), nullptr)),
            (std::vector<std::string>{"x9", "o7", "x5", "x3", "o2", "cur"}));
}

TEST(CollectionRules, RowsOfTwoMarkersAndTheDescriptionRoll) {
  // An odd animal still takes a row of its own: 5 animals need 3 rows, the same as 6.
  for (const auto& [animals, rows] :
       std::vector<std::pair<int32_t, int32_t>>{{5, 3}, {1, 1}, {0, 0}, {2, 1}, {6, 3}})
    EXPECT_EQ(CollectionListRules::RowCount(animals), rows) << animals;
  // The marker stands at its share of the width: 4 of 16 is a quarter, and a quarter of 300 is 75.
  EXPECT_FLOAT_EQ(CollectionListRules::ProgressMarkerX(4, 16, 300.f), 75.f);
  EXPECT_FLOAT_EQ(CollectionListRules::ProgressMarkerX(3, 0, 300.f), 0.f) << "nothing required: no division";
  // The computed start goes on into the duration, so both results are held to the same example.
  const float start = CollectionListRules::RollStart(200.f, 0.f);
  EXPECT_FLOAT_EQ(start, 300.f);
  EXPECT_FLOAT_EQ(CollectionListRules::RollDuration(start), 1.275f);
}

}  // namespace
