/*
 * Checks the saved form of the friends model in both directions: the exact text an empty model
 * gives, a round trip through Serialize and Deserialize, and the reading of damaged input. Bad
 * input does not stop the parser; it falls back to empty or zero values and logs repeated ids.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/tests/ModelTestSupport.hpp"
#include "game/social/FriendsModelParser.hpp"
#include "game/social/tests/SocialTestSupport.hpp"

namespace {

using SocialTest::Json;
using SocialTest::Text;
using Ids = std::vector<std::string>;

TEST(FriendsModelParser, AnEmptyModelWritesTheFiveKeysInOrder) {
  EXPECT_EQ(Text(FriendsModelParser::Serialize(FriendsModel())),
            R"({"custom_friends":[],"blocked_users":[],"match_history":{},"imported_invited":false,)"
            R"("recorded_friends":[]})");
  // Covers a missing section as well as roots that are no dictionary at all; each reads as an
  // empty model.
  for (const char* empty : {"{}", R"({"other": 1})", "[1]", "\"text\"", "null"}) {
    SCOPED_TRACE(empty);
    FriendsModel model = FriendsModelParser::Deserialize(Json(empty));
    EXPECT_TRUE(model.CustomFriendIds().empty());
    EXPECT_FALSE(model.ImportedInvited());
  }
}

TEST(FriendsModelParser, ARoundTripKeepsIdsOrderScoresAndTheFlag) {
  FriendsModel model;
  // The larger id comes first on purpose of the check: a parser that sorted the ids would fail it.
  model.CustomFriendIds() = {"1002", "1001"};
  model.BlockedUserIds() = {"1003"};
  model.FriendsMatchHistory["1001"] = FriendMatchHistory(3, 1);
  model.FriendsMatchHistory["1002"] = FriendMatchHistory(0, 7);
  model.SetImportedInvited(true);
  model.Record("1002");
  model.Record("1001");
  auto written = FriendsModelParser::Serialize(model);
  EXPECT_EQ(Text(written->Get("match_history")), R"({"1001":["3","1"],"1002":["0","7"]})")
      << "the counts as text, wins first";
  FriendsModel back = FriendsModelParser::Deserialize(written);
  EXPECT_EQ(back.CustomFriendIds(), (Ids{"1002", "1001"}));
  EXPECT_EQ(back.BlockedUserIds(), (Ids{"1003"}));
  EXPECT_EQ(back.RecordedFriendIds(), (Ids{"1002", "1001"}));
  EXPECT_TRUE(back.ImportedInvited());
  EXPECT_EQ(back.FriendsMatchHistory.at("1001").Wins, 3);
  EXPECT_EQ(back.FriendsMatchHistory.at("1002").Losses, 7);
}

TEST(FriendsModelParser, BadEntriesReadAsZeroAndRepeatsAreLoggedAndDropped) {
  ModelTest::ScopedLogCapture logs;
  FriendsModel model = FriendsModelParser::Deserialize(Json(R"({
      "custom_friends": ["5", "5", 6],
      "blocked_users": ["8", "8"],
      "match_history": {"5": ["3", "1"], "6": [3, 1], "7": [7], "8": "x", "9": ["a", {}]},
      "imported_invited": "true",
      "recorded_friends": ["5", "5"]})"));
  EXPECT_EQ(model.CustomFriendIds(), (Ids{"5", "6"})) << "a number reads as its text";
  EXPECT_EQ(model.BlockedUserIds(), (Ids{"8"}));
  EXPECT_EQ(model.RecordedFriendIds(), (Ids{"5"}));
  EXPECT_TRUE(model.ImportedInvited());
  struct Score {
    const char* id;
    int32_t wins, losses;
  };
  // A bad score keeps its entry, or at() would throw. [7] has no second value and reads as 7 wins
  // and 0 losses; "x" and ["a", {}] give 0 and 0.
  for (const Score& s :
       {Score{"5", 3, 1}, Score{"6", 3, 1}, Score{"7", 7, 0}, Score{"8", 0, 0}, Score{"9", 0, 0}}) {
    SCOPED_TRACE(s.id);
    EXPECT_EQ(model.FriendsMatchHistory.at(s.id).Wins, s.wins);
    EXPECT_EQ(model.FriendsMatchHistory.at(s.id).Losses, s.losses);
  }
  // Each of the three lists has its own wording, and a repeated id is logged once while its first
  // occurrence stays.
  EXPECT_EQ(logs.log->Errors, (Ids{"Error: Duplicated friend id: 5", "Error: Duplicated blocked user id: 8",
                                   "Error: Duplicated recorded friend id: 5"}));
}

}  // namespace
