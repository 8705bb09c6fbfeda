// The duel's extra-score items placed from the match's seed, on the board's model alone.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "game/modes/duel/MultiplayerCollectibleAdder.hpp"
#include "game/multiplayer/tests/DuelBoardFixture.hpp"

namespace {

using namespace DuelTest;

// The switches are spliced in before the fixed rows, so they must be one or more complete rows
// without a trailing comma. Both entries of each weighted list have probability 1, so they are
// equally likely.
std::string Table(const std::string& switches) {
  return R"({"globals": [)" + switches + R"(,
    {"key": "collectibles_amount_probability", "value": [{"value": 2, "probability": 1}, {"value": 3, "probability": 1}]},
    {"key": "collectibles_sum_probability", "value": 1},
    {"key": "collectibles_mult_probability", "value": 1},
    {"key": "collectibles_sum_value_probability", "value": [{"value": 0, "probability": 1}, {"value": 4, "probability": 1}]},
    {"key": "collectibles_mult_value_probability", "value": [{"value": 1, "probability": 1}, {"value": 3, "probability": 1}]}]})";
}

// The items placed on the six-word board for a seed, as "row,column function value".
std::vector<std::string> Place(const std::string& switches, int32_t seed) {
  // World, board and adder are built anew on each call, so two lists can agree only through the
  // table and the seed, not through shared state.
  DuelWorld world(Table(switches));
  auto level = LevelOf(SixWordRows());
  BoardModel model;
  model.SetBoard(BoardModel::BuildPlainBoard(*level), level);
  MultiplayerCollectibleAdder adder;
  // The adder needs its tuning and seed before ModifyTiles draws from them.
  adder.SetupMatch(world.game->MultiplayerModel(), seed);
  adder.ModifyTiles(model.TileList(), static_cast<int32_t>(model.TileList().size()),
                    BoardModel::GameType::MULTIPLAYER, *level);
  std::vector<std::string> placed;
  // A sum of 4 at row 2, column 0 reads "2,0 +4". The list keeps the order of Placed(), so
  // comparing two lists compares the order too.
  for (const auto& p : adder.Placed())
    placed.push_back(std::to_string(p.Tile->BoardPosition().x) + "," +
                     std::to_string(p.Tile->BoardPosition().y) +
                     (p.Item->ModifierFunction == ExtraScoreCollectibleModel::Function::Mult ? " x" : " +") +
                     std::to_string(p.Item->ModifierValue));
  return placed;
}

constexpr const char* kAll = R"({"key": "collectibles_enabled", "value": true},
    {"key": "collectibles_sum_enabled", "value": true}, {"key": "collectibles_mult_enabled", "value": true})";
constexpr const char* kMultOnly = R"({"key": "collectibles_enabled", "value": true},
    {"key": "collectibles_mult_enabled", "value": true})";
// The main switch without either kind.
constexpr const char* kKindsOff = R"({"key": "collectibles_enabled", "value": true})";
// A kind without the main switch.
constexpr const char* kOff = R"({"key": "collectibles_sum_enabled", "value": true})";

TEST(CollectibleAdder, OneSeedGivesOneItemListOnEveryDevice) {
  const auto placed = Place(kAll, 1234);
  for (const auto& p : placed) std::cout << p << "\n";
  EXPECT_EQ(placed, Place(kAll, 1234));
  // This holds for these two seeds, not for every pair; after a change to the table another pair
  // may be needed.
  EXPECT_NE(placed, Place(kAll, 99));
  // The bounds are the two amounts in the table, 2 and 3.
  EXPECT_GE(placed.size(), 2u);
  EXPECT_LE(placed.size(), 3u);
}

TEST(CollectibleAdder, OnlyMultiplyingItemsAreAtLeastTwo) {
  for (int32_t seed : {1, 2, 3, 4, 5}) {
    const auto placed = Place(kMultOnly, seed);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(placed.empty());
    for (const auto& p : placed) {
      EXPECT_NE(p.find(" x"), std::string::npos) << p;
      // In "2,0 x3" the mark is found at 3, and 2 more skips the space and the x, leaving "3". The
      // table also offers 1, which must not come through as a factor.
      EXPECT_GE(std::stoi(p.substr(p.find(" x") + 2)), 2) << p;
    }
  }
}

TEST(CollectibleAdder, NothingIsPlacedWithTheKindsOrTheItemsOffOrOutsideADuel) {
  EXPECT_TRUE(Place(kKindsOff, 7).empty());
  EXPECT_TRUE(Place(kOff, 7).empty());
  // Place always passes the duel's game type, so this case sets up its own board.
  DuelWorld world(Table(kAll));
  auto level = LevelOf(SixWordRows());
  BoardModel model;
  model.SetBoard(BoardModel::BuildPlainBoard(*level), level);
  MultiplayerCollectibleAdder adder;
  adder.SetupMatch(world.game->MultiplayerModel(), 7);
  adder.ModifyTiles(model.TileList(), 0, BoardModel::GameType::SAGA_MAP, *level);
  EXPECT_TRUE(adder.Placed().empty());
}

}  // namespace
