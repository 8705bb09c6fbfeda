// The duels' colours and extra-score tiers from their configuration table.
#include <gtest/gtest.h>

#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"

namespace {

TEST(MultiplayerModelTest, PlayerAndOpponentColours) {
  struct Case {
    const char* name;
    const char* configuration;
    Engyn::Color player, opponent;
  };
  const Case cases[] = {
      {"from the table",
       R"({"multiplayer": {"player_color": "#0000FF", "opponent_color": "#FF0000"}})",
       {0, 0, 1, 1},
       {1, 0, 0, 1}},
      {"one missing",
       R"({"multiplayer": {"opponent_color": "#00FF00"}})",
       MultiplayerModel::DefaultPlayerColor,
       {0, 1, 0, 1}},
      {"unreadable", R"({"multiplayer": {"player_color": "blue?"}})", MultiplayerModel::DefaultPlayerColor,
       MultiplayerModel::DefaultOpponentColor},
      {"no table", "{}", MultiplayerModel::DefaultPlayerColor, MultiplayerModel::DefaultOpponentColor},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto doc = Lanternfold::Attributes::JsonAttrParser().ParseString(c.configuration)->AsDic();
    MultiplayerModel model(*doc, nullptr);
    EXPECT_EQ(model.PlayerColor(), c.player);
    EXPECT_EQ(model.OpponentColor(), c.opponent);
  }
}

TEST(MultiplayerModelTest, TierIndexIsTheLastThresholdOfTheFunctionsTiersReached) {
  using Function = ExtraScoreCollectibleModel::Function;
  auto doc = Lanternfold::Attributes::JsonAttrParser()
                 .ParseString(R"({"multiplayer": {"collectibles_sum_tiers": [2, 4, 6],
                                                 "collectibles_mult_tiers": [3]}})")
                 ->AsDic();
  MultiplayerModel model(*doc, nullptr);
  struct Case {
    int32_t value;
    Function function;
    int32_t tier;
  };
  const Case cases[] = {{1, Function::Sum, -1}, {2, Function::Sum, 0},  {5, Function::Sum, 1},
                        {6, Function::Sum, 2},  {60, Function::Sum, 2}, {2, Function::Mult, -1},
                        {3, Function::Mult, 0}, {9, Function::Mult, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(model.GetTierIndex(c.value, c.function), c.tier)
        << c.value << " " << static_cast<int>(c.function);

  auto none =
      Lanternfold::Attributes::JsonAttrParser().ParseString(R"({"multiplayer": {"rewards": {}}})")->AsDic();
  MultiplayerModel untiered(*none, nullptr);
  EXPECT_TRUE(untiered.SumTiers().empty());
  EXPECT_EQ(untiered.GetTierIndex(5, Function::Sum), -1);
  EXPECT_EQ(untiered.GetTierIndex(5, Function::Mult), -1);
}

}  // namespace
