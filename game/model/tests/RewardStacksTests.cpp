/*
 * Draws rewards from configured stacks and checks the record of what a player has claimed. The
 * configuration is parsed from JSON into a GameModel, GetNextReward picks an entry whose id is not
 * in the player's claimed list, and OnRewardClaimed adds that id. The two calls go in that order,
 * and a pick that is not reported leaves the list as it was. The tests at the end use the
 * claimed-list record alone and compare its stored JSON form exactly, including the order of rows
 * and ids.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/utils/RandomUtils.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/GameModelRewardStacks.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RewardStackHelper.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using namespace Lanternfold::Attributes;

AttrPtr<Attr> Json(std::string_view text) {
  return JsonAttrParser().ParseString(text);
}

class RewardStacksTest : public ::testing::Test {
 protected:
  // A fixed seed makes the random draws the same on each run, so a failure can be repeated.
  void SetUp() override { Lanternfold::Utils::RandomUtils::InitState(1234); }
  void Load(std::string_view configuration) { game.Parse(Json(configuration)); }
  // Picks and reports in one step, as a real claim would. Tests that look at a pick before it is
  // claimed call GetNextReward directly.
  int32_t Draw(const char* stack) {
    IdentifiedReward reward = RewardStackHelper::GetNextReward(stack, player, game);
    RewardStackHelper::OnRewardClaimed(stack, reward, player);
    return reward.Id;
  }
  GameModel game;
  PlayerModel player;
};

// The configuration section is named daily_puzzles_v2, while the code asks for the stack as
// daily_puzzle; the two names are not interchangeable.
constexpr const char* kThreeEntries = R"({"daily_puzzles_v2": {"rewards": [
    {"id": 1, "rewards": {"gold": 10}}, {"id": 2, "rewards": {"star": 1}}, {"id": 3, "rewards": {"gold": 30}}]}})";

// Goes through 20 series so that a repeat within a series, which a random pick could avoid by luck
// once, has many chances to show.
TEST_F(RewardStacksTest, EachEntryOnceBeforeAnyRepeat) {
  Load(kThreeEntries);
  for (int series = 0; series < 20; ++series) {
    std::set<int32_t> drawn;
    for (int i = 0; i < 3; ++i) drawn.insert(Draw(GameModelRewardStacks::kDailyPuzzleStackId));
    EXPECT_EQ(drawn, (std::set<int32_t>{1, 2, 3})) << "series " << series;
    // The full list stays in place after the third claim. It is replaced only by the next draw.
    EXPECT_EQ(player.Store.RewardStackStates().GetClaimedList("daily_puzzle").size(), 3u);
  }
  // The list goes from three ids to just the new one, so the old series is cleared before the
  // fourth claim is added.
  int32_t fourth = Draw("daily_puzzle");
  EXPECT_EQ(player.Store.RewardStackStates().GetClaimedList("daily_puzzle"), (std::vector<int32_t>{fourth}))
      << "the fourth draw starts a new series";
}

// A new series makes all three entries available again, the last one drawn included. With equal
// chances a repeat comes in about one round of three, so 50 rounds without one would be extremely
// unlikely.
TEST_F(RewardStacksTest, AFullSeriesMayRepeatTheLastEntry) {
  Load(kThreeEntries);
  bool repeated = false;
  for (int round = 0; round < 50 && !repeated; ++round) {
    // The fourth draw of the previous round has already opened a series with one id claimed.
    // Clearing it gives each round three free entries again.
    player.Store.RewardStackStates().StartNewSeries("daily_puzzle");
    Draw("daily_puzzle");
    Draw("daily_puzzle");
    int32_t last = Draw("daily_puzzle");
    repeated = Draw("daily_puzzle") == last;
  }
  EXPECT_TRUE(repeated);
}

TEST_F(RewardStacksTest, AnEntryNoLongerConfiguredDoesNotBlockTheSeries) {
  Load(
      R"({"multiplayer": {"rewards": [{"id": 5, "rewards": {"gold": 1}}, {"id": 6, "rewards": {"gold": 2}}]}})");
  auto& claimed = player.Store.RewardStackStates().GetClaimedList("multiplayer_reward");
  // Id 99 is not in the configuration. Two ids are claimed and two are configured, so comparing
  // counts would call the series full, yet entry 6 is still free and has to be drawn.
  claimed = {99, 5};
  EXPECT_EQ(Draw("multiplayer_reward"), 6);
  // Now 5 and 6 are both claimed, so a new series starts, and the stale 99 goes with the old list.
  int32_t next = Draw("multiplayer_reward");
  EXPECT_EQ(player.Store.RewardStackStates().GetClaimedList("multiplayer_reward"),
            (std::vector<int32_t>{next}));
}

TEST_F(RewardStacksTest, TheDrawnEntryCarriesItsReward) {
  Load(R"({"daily_puzzles_v2": {"rewards": [{"id": 4, "rewards": {"gold": 10, "star": 2}}]}})");
  IdentifiedReward reward = RewardStackHelper::GetNextReward("daily_puzzle", player, game);
  EXPECT_EQ(reward.Id, 4);
  EXPECT_EQ(reward.Reward.ToString(), "[ResourcePool: gold=10, star=2]");
  EXPECT_TRUE(player.Store.RewardStackStates().GetClaimedList("daily_puzzle").empty())
      << "a draw not reported stays available";
}

TEST_F(RewardStacksTest, AnEmptyOrUnknownStackIsAConfigurationFault) {
  // One stack has an empty rewards list and the other has no rewards key at all; both count as
  // having none.
  Load(R"({"daily_puzzles_v2": {"rewards": []}, "multiplayer": {"chest": 1}})");
  EXPECT_TRUE(game.GameModelRewardStacks()->GetRewards("multiplayer_reward").empty());
  struct Case {
    const char* stack;
    const char* text;
  };
  for (const auto& c :
       std::vector<Case>{{"daily_puzzle", "The reward stack 'daily_puzzle' has no rewards"},
                         {"multiplayer_reward", "The reward stack 'multiplayer_reward' has no rewards"},
                         {"weekly", "There is no reward stack 'weekly'"}}) {
    // Caught by hand because the message is checked as well as the type: it tells a known stack
    // without rewards from an unknown name.
    try {
      RewardStackHelper::GetNextReward(c.stack, player, game);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "no exception for " << c.stack;
    } catch (const Engyn::InvalidOperationError& e) {
      EXPECT_STREQ(e.what(), c.text);
    }
  }
}

TEST(RewardStackStatesTest, StoredFormRoundTrip) {
  PlayerModelRewardStackStates states;
  // The rewards are empty because the state keeps only the ids.
  IdentifiedReward a{3, {}}, b{1, {}};
  // Rows are stored in the order in which stacks were first claimed from, and ids in the order of
  // the claims: multiplayer_reward comes first, and daily_puzzle holds 1 before 3.
  states.OnRewardClaimed("multiplayer_reward", a);
  states.OnRewardClaimed("daily_puzzle", b);
  states.OnRewardClaimed("daily_puzzle", a);
  auto document = MakeAttr<AttrDic>();
  states.Serialize(*document);
  const std::string stored =
      R"({"reward_stack_states":[{"stack_name":"multiplayer_reward","claimed_list":[3]},)"
      R"({"stack_name":"daily_puzzle","claimed_list":[1,3]}]})";
  EXPECT_EQ(JsonAttrSerializer().SerializeString(document), stored);

  PlayerModelRewardStackStates read;
  read.Parse(*Json(stored)->AsDic());
  // Writing the parsed states out again and getting the same text shows that reading loses neither
  // data nor order.
  auto again = MakeAttr<AttrDic>();
  read.Serialize(*again);
  EXPECT_EQ(JsonAttrSerializer().SerializeString(again), stored);
  EXPECT_TRUE(read.HasBeenClaimed("daily_puzzle", a));
  EXPECT_FALSE(read.HasBeenClaimed("multiplayer_reward", b));
}

// The later daily_puzzle row wins with [3] and is not merged with [1, 2], but the stack keeps the
// place of its first row, ahead of multiplayer_reward.
TEST(RewardStackStatesTest, ALaterRowOfAStackReplacesTheEarlierOne) {
  PlayerModelRewardStackStates states;
  states.Parse(*Json(R"({"reward_stack_states": [
      {"stack_name": "daily_puzzle", "claimed_list": [1, 2]},
      {"stack_name": "multiplayer_reward", "claimed_list": [7]},
      {"stack_name": "daily_puzzle", "claimed_list": [3]}]})")
                    ->AsDic());
  EXPECT_EQ(states.GetClaimedList("daily_puzzle"), (std::vector<int32_t>{3}));
  auto document = MakeAttr<AttrDic>();
  states.Serialize(*document);
  EXPECT_EQ(JsonAttrSerializer().SerializeString(document),
            R"({"reward_stack_states":[{"stack_name":"daily_puzzle","claimed_list":[3]},)"
            R"({"stack_name":"multiplayer_reward","claimed_list":[7]}]})");
}

TEST(RewardStackStatesTest, ADocumentWithoutTheKeyChangesNothing) {
  PlayerModelRewardStackStates states;
  states.OnRewardClaimed("daily_puzzle", IdentifiedReward{2, {}});
  // A missing key leaves earlier claims alone; it does not count as an empty list that would clear
  // them.
  states.Parse(*Json(R"({"other": 1})")->AsDic());
  EXPECT_EQ(states.GetClaimedList("daily_puzzle"), (std::vector<int32_t>{2}));
  // Asking for a stack that was never claimed from gives an empty list and not an error.
  EXPECT_TRUE(states.GetClaimedList("multiplayer_reward").empty());
}

}  // namespace
