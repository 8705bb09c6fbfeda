// The duels' colours from their configuration table.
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

}  // namespace
