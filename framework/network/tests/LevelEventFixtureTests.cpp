// The level events a local back end adds to its logins' game data: timed from its start, merged
// beside the shipped tables, and a fixture that does not read refused.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/network/tests/backend/LevelEventFixture.hpp"

namespace {

using namespace Lanternfold::Attributes;
using Lanternfold::Network::Testing::LevelEventFixture;

// A fixed start instead of the clock keeps the expected times constant: a start of -60 becomes
// 1799999940.
constexpr int64_t kStarted = 1'800'000'000;

// The tables refer to each other by name: the event's config_name finds the level_events row,
// whose data_models and map are keys in events_levels_v2 and events_maps. The trophy member stands
// for extra members that must be carried along unchanged.
constexpr const char* kFixture = R"({
  "events": [{"id": "walk_1", "type": "LEVELS", "config_name": "walk", "start": -60, "duration": 86400,
              "trophy": "cup"}],
  "level_events": [{"config_name": "walk", "data_models": "walk_levels", "map": "walk_map"}],
  "events_levels_v2": {"walk_levels": {"1": {"level_id": 1}}},
  "events_maps": {"walk_map": [{"map_name": "forest"}]}})";

// For text that parses to an object; the result is not checked here.
AttrPtr<AttrDic> Dic(const std::string& json) {
  return JsonAttrParser().ParseString(json)->AsDic();
}

TEST(LevelEventFixture, ItsRowsAreTimedFromTheStartAndJoinTheShippedTables) {
  const LevelEventFixture fixture = LevelEventFixture::Parse(kFixture, kStarted);
  EXPECT_EQ(fixture.rows, 1u);
  // The shipped data: a tournament blueprint, an older row of the same id, another map.
  const std::string shipped = R"({"config": {"globals": {"a": 1}, "events": {
      "events": [{"id": "default", "type": "TOURNAMENT"}, {"id": "walk_1", "type": "LEVELS", "old": true}],
      "tournament_events": [{"config_name": "default"}]},
      "events_maps": {"city_map": []}}, "user": {"level": 3}})";
  // The fixture's top-level tables go to two places: events and level_events under config.events,
  // events_levels_v2 and events_maps directly under config.
  const auto data = Dic(fixture.WithEvents(shipped));
  const auto config = data->Get("config")->AsDic();
  EXPECT_EQ(data->Get("user")->AsDic()->GetValue("level")->ToInt(), 3);
  EXPECT_EQ(config->Get("globals")->AsDic()->GetValue("a")->ToInt(), 1);
  const auto events = config->Get("events")->AsDic();
  const auto rows = events->Get("events")->AsList();
  ASSERT_EQ(rows->Count(), 2) << "the row of the same id is replaced in its place";
  EXPECT_EQ(rows->Get(0)->AsDic()->GetValue("id")->ToString(), "default");
  const auto row = rows->Get(1)->AsDic();
  EXPECT_EQ(row->GetValue("id")->ToString(), "walk_1");
  // The relative start is replaced by an absolute starting_timestamp, the fixture's start added to
  // the time given to Parse; the original key does not reach the game data.
  EXPECT_EQ(row->GetValue("starting_timestamp")->ToLong(), kStarted - 60);
  EXPECT_EQ(row->GetValue("duration")->ToLong(), 86400);
  EXPECT_EQ(row->GetValue("trophy")->ToString(), "cup") << "its other members as they were";
  EXPECT_FALSE(row->ContainsKey("start"));
  // A row with a known id is replaced whole, not merged member by member, so what only the shipped
  // row had is gone.
  EXPECT_FALSE(row->ContainsKey("old"));
  EXPECT_TRUE(events->ContainsKey("tournament_events"));
  // The shipped data has no level_events, so the table is created. events_maps exists on both
  // sides and is joined key by key, which keeps city_map.
  EXPECT_EQ(events->Get("level_events")->AsList()->Count(), 1);
  EXPECT_TRUE(config->Get("events_levels_v2")->AsDic()->ContainsKey("walk_levels"));
  const auto maps = config->Get("events_maps")->AsDic();
  EXPECT_TRUE(maps->ContainsKey("walk_map"));
  EXPECT_TRUE(maps->ContainsKey("city_map"));

  // Game data with no events gets them; text that is not an object is left as it was.
  const auto bare = Dic(fixture.WithEvents(R"({"config": {}})"));
  EXPECT_EQ(bare->Get("config")->AsDic()->Get("events")->AsDic()->Get("events")->AsList()->Count(), 1);
  // Compared as text, so the input must come back exactly, not parsed and written again.
  EXPECT_EQ(fixture.WithEvents("[1]"), "[1]");
  EXPECT_EQ(fixture.WithEvents("{\"config\": 5}"), "{\"config\": 5}");
}

TEST(LevelEventFixture, AFixtureThatDoesNotReadIsRefused) {
  // Left without braces, start and duration, so that each case can add its own ending to an
  // otherwise good row.
  const std::string row = R"("id": "e", "type": "LEVELS", "config_name": "c")";
  std::string many = R"({"events": [)";
  // The <= makes MaxRows + 1 rows, one over the limit.
  for (size_t i = 0; i <= LevelEventFixture::MaxRows; ++i)
    many += (i ? "," : "") + std::string("{") + row + R"(, "start": 0, "duration": 1})";
  many += "]}";
  // Beyond wrong shapes and types, the cases cover times that cannot be used. The largest 64-bit
  // duration would overflow once added to the start, and the most negative start would land far
  // below zero. A row may not bring its own starting_timestamp, since Parse writes that key. The
  // misspelt evnets_maps is refused as an unknown key, so a typo cannot silently lose a table.
  const std::string cases[] = {
      "",
      "[]",
      "{}",
      R"({"events": []})",
      R"({"events": {}})",
      R"({"events": [5]})",
      R"({"events": [{)" + row + R"(, "duration": 1}]})",
      R"({"events": [{)" + row + R"(, "start": "0", "duration": 1}]})",
      R"({"events": [{)" + row + R"(, "start": 0, "duration": 0}]})",
      R"({"events": [{)" + row + R"(, "start": 0, "duration": -5}]})",
      R"({"events": [{)" + row + R"(, "start": 1.5, "duration": 5}]})",
      R"({"events": [{)" + row + R"(, "start": 0, "duration": 9223372036854775807}]})",
      R"({"events": [{)" + row + R"(, "start": -9223372036854775807, "duration": 5}]})",
      R"({"events": [{"type": "LEVELS", "config_name": "c", "start": 0, "duration": 1}]})",
      R"({"events": [{"id": "", "type": "LEVELS", "config_name": "c", "start": 0, "duration": 1}]})",
      R"({"events": [{"id": 4, "type": "LEVELS", "config_name": "c", "start": 0, "duration": 1}]})",
      R"({"events": [{)" + row + R"(, "start": 0, "duration": 1, "starting_timestamp": 5}]})",
      R"({"events": [{)" + row + R"(, "start": 0, "duration": 1}], "level_events": [{}]})",
      R"({"events": [{)" + row + R"(, "start": 0, "duration": 1}], "level_events": {}})",
      R"({"events": [{)" + row + R"(, "start": 0, "duration": 1}], "events_maps": []})",
      R"({"events": [{)" + row + R"(, "start": 0, "duration": 1}], "evnets_maps": {}})",
      many,
  };
  // The text is cut to 200 characters to keep a failure with the many-row case readable.
  for (const std::string& text : cases)
    EXPECT_THROW(LevelEventFixture::Parse(text, kStarted), std::invalid_argument) << text.substr(0, 200);
  // The same row with a valid start and duration is accepted, so the refusals above come from what
  // each case changes. It also shows that the other tables are optional and that a resulting time
  // of 0 is allowed.
  EXPECT_NO_THROW(
      LevelEventFixture::Parse(R"({"events": [{)" + row + R"(, "start": 0, "duration": 1}]})", 0));
}

}  // namespace
