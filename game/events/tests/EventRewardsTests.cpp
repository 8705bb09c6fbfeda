// The reward tables of ranked events: what a final position earns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/events/EventRewardsParser.hpp"
#include "game/events/tests/EventsTestSupport.hpp"

namespace {

using EventsTest::Json;

// Wraps the bare array in the nesting the parser reads, so the tests write only the tables
// themselves.
EventRewardsModelCollection Parse(const std::string& tables) {
  return EventRewardsParser::Parse(*Json(R"({"events": {"rewards_events": )" + tables + "}}")->AsDic());
}

// Writes one bracket per pack, so a list with one empty pack gives [] and an empty list gives an
// empty text. Resources inside one pack are not separated, which is enough for the single-resource
// packs used here.
std::string Packs(const std::vector<ResourcePool>& packs) {
  std::string text;
  for (const auto& pack : packs) {
    text += "[";
    for (const auto& [name, amount] : pack) text += name + "=" + std::to_string(amount);
    text += "]";
  }
  return text;
}

std::string Names(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) text += (text.empty() ? "" : ",") + name;
  return text;
}

// The table mixes the accepted forms: a segment as a pair or a single number, a visual and a
// reward alone or as a list. Position 3 falls in the segment from 2 to 3 and earns both of its
// packs, while 4 lies in the gap before 10 and earns nothing.
TEST(EventRewards, WhatAPositionEarns) {
  auto log = std::make_shared<EventsTest::LogCapture>();
  Lanternfold::Base::Log::SetLogger(log);
  auto tables = Parse(R"([{"config_name": "default",
      "rewards_segments": [[1, 1], [2, 3], 10],
      "rewards_visuals": ["gold_big", ["chest", "gem"]],
      "rewards": [{"gold": 100}, [{"gold": 50}, {"gem": 2}]]},
     {"config_name": "default", "rewards_segments": [1], "rewards_visuals": ["other"], "rewards": [{"gold": 1}]}])");
  // The capture is taken off before the first ASSERT, which leaves the test on failure and would
  // otherwise keep it installed for later tests.
  Lanternfold::Base::Log::SetLogger(nullptr);
  ASSERT_EQ(log->Errors.size(), 1u) << "the second table of one name";
  const EventRewardsModel& table = tables.GetRewardModel("default");
  struct Case {
    int32_t position;
    int64_t points;
    bool earns;
    std::string visuals, packs;
  };
  const Case cases[] = {
      {1, 5, true, "gold_big", "[gold=100]"},
      {2, 5, true, "chest,gem", "[gold=50][gem=2]"},
      {3, 5, true, "chest,gem", "[gold=50][gem=2]"},
      {10, 5, true, "", ""},  // a third segment without a visual or a pack of its own
      {4, 5, false, "", ""},
      {0, 5, false, "", ""},
      {1, 0, false, "", ""},  // no points, nothing
      {1, -3, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.position) + " with " + std::to_string(c.points) + " points");
    // Both outputs start with old content, so the comparison also shows that HasReward clears
    // them, even when the position earns nothing.
    std::vector<std::string> visuals{"stale"};
    std::vector<ResourcePool> packs{ResourcePool{{"stale", 1}}};
    EXPECT_EQ(table.HasReward(c.position, visuals, packs, c.points), c.earns);
    EXPECT_EQ(Names(visuals), c.visuals);
    EXPECT_EQ(Packs(packs), c.packs);
  }
}

// A miss gives a usable table without segments instead of an error, so HasReward can be called on
// it and answers false.
TEST(EventRewards, AnUnknownOrEmptyNameGivesTheEmptyTable) {
  auto tables = Parse(R"([{"config_name": "default", "rewards_segments": [1], "rewards_visuals": ["a"],
                           "rewards": [{"gold": 1}]}])");
  for (const char* name : {"", "weekly"}) {
    const EventRewardsModel& table = tables.GetRewardModel(name);
    EXPECT_EQ(table.ConfigId, "");
    EXPECT_TRUE(table.RewardSegments.empty());
    std::vector<std::string> visuals;
    std::vector<ResourcePool> packs;
    EXPECT_FALSE(table.HasReward(1, visuals, packs, 10));
  }
  EXPECT_TRUE(Parse("[]").Tables().empty());
  // A document without the events section is accepted and gives no tables.
  EXPECT_TRUE(EventRewardsParser::Parse(*Json("{}")->AsDic()).Tables().empty());
}

// The negative amount spoils the first pack only. It stays in its place as an empty pack, so
// position 1 still earns and position 2 still gets its own 7 gold and not its neighbour's.
TEST(EventRewards, AnUnreadablePackReadsAsEmptyAndTheRestLoads) {
  auto log = std::make_shared<EventsTest::LogCapture>();
  Lanternfold::Base::Log::SetLogger(log);
  auto tables = Parse(R"([{"config_name": "a", "rewards_segments": [1, 2], "rewards_visuals": ["x", "y"],
                           "rewards": [{"gold": -5}, {"gold": 7}]}])");
  Lanternfold::Base::Log::SetLogger(nullptr);
  EXPECT_EQ(log->Errors.size(), 1u);
  std::vector<std::string> visuals;
  std::vector<ResourcePool> packs;
  ASSERT_TRUE(tables.GetRewardModel("a").HasReward(1, visuals, packs, 1));
  EXPECT_EQ(Packs(packs), "[]");
  ASSERT_TRUE(tables.GetRewardModel("a").HasReward(2, visuals, packs, 1));
  EXPECT_EQ(Packs(packs), "[gold=7]");
}

class EventRewardsWorld : public EventsTest::EventsWorld {};

TEST_F(EventRewardsWorld, TheEventsModelHandsOutItsRewardTables) {
  auto events = Events(R"({"events": {"events": [], "rewards_events": [{"config_name": "weekly",
      "rewards_segments": [[1, 3]], "rewards_visuals": ["cup"], "rewards": [{"gold": 9}]}]}})");
  // A single visual is stored as a list of one, so each segment has a list whichever form the
  // config uses.
  EXPECT_EQ(events->GetRewardsFromConfig("weekly").RewardVisuals,
            (std::vector<std::vector<std::string>>{{"cup"}}));
  EXPECT_EQ(events->GetRewardsFromConfig("daily").ConfigId, "");
}

}  // namespace
