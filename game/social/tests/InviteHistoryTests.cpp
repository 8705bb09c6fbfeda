/*
 * Checks the invite history's JSON round trip, the milestone rewards read from the game's globals,
 * and the rule that picks invite links out of those that open the app. Results are mostly compared
 * as text, so key order and spacing are part of what is tested. The helpers at the top build a
 * message and its saved form, and must agree for the round trip to hold. The bad-input cases pin a
 * lenient reading: broken entries are skipped or take defaults.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/AppSource.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/ResourcePoolParser.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/social/InboxMessageKinds.hpp"
#include "game/social/InviteDeepLinkConfig.hpp"
#include "game/social/InviteHistoryModel.hpp"
#include "game/social/InviteHistoryModelParser.hpp"
#include "game/social/InviteRewardConfig.hpp"
#include "game/social/tests/SocialTestSupport.hpp"

namespace {

using namespace Lanternfold::Attributes;
using SocialTest::Json;
using SocialTest::Text;
using Texts = std::vector<std::string>;

// Builds the message from the two dictionaries its constructor takes: the outer one with id and
// time, and the nested payload. The ids are spliced in unescaped, so they must hold no quotes or
// backslashes.
std::shared_ptr<InviteInboxMessage> Invite(const std::string& messageId, int64_t ts,
                                           const std::string& userId) {
  auto data = Json(R"({"message_id": ")" + messageId + R"(", "creation_ts": )" + std::to_string(ts) +
                   R"(, "payload": {"message_type": "INVITE", "invited_user_id": ")" + userId + R"("}})")
                  ->AsDic();
  return std::make_shared<InviteInboxMessage>(*data, *data->Get("payload")->AsDic());
}

// The exact text one history entry is saved as. The timestamp is fixed at 1000, so it matches only
// messages made with that time, and the message's own payload sits one level inside the entry's
// payload.
std::string Stored(const std::string& playerId, const std::string& messageId, const std::string& userId) {
  return R"({"player_id":")" + playerId + R"(","payload":{"creation_ts":1000,"message_id":")" + messageId +
         R"(","payload":{"message_type":"INVITE","invited_user_id":")" + userId + R"("}}})";
}

TEST(InviteHistory, ASavedHistoryReadsBackAsItWasWritten) {
  InviteHistoryModel history;
  history.AddInviteData(Invite("m1", 1000, "2001"));
  history.AddInviteData(Invite("m2", 1000, "2002"));
  history.ReferrerId = "17";
  history.LastRewardMilestone = 3;
  const std::string saved = Text(InviteHistoryModelParser::Serialize(history));
  EXPECT_EQ(saved, R"({"invited_players":[)" + Stored("2001", "m1", "2001") + "," +
                       Stored("2002", "m2", "2002") + R"(],"referrer_id":"17","last_reward_milestone":3})");

  auto read = InviteHistoryModelParser::Deserialize(Json(saved));
  EXPECT_EQ(read->InvitedPlayersCount(), 2);
  EXPECT_EQ(read->ReferrerId, "17");
  EXPECT_EQ(read->LastRewardMilestone, 3);
  for (const auto& [playerId, message] : *read) {
    EXPECT_EQ(message->InvitedUserId, playerId);
    EXPECT_EQ(message->CreationTs, 1000);
  }
  EXPECT_TRUE(read->HasInvitedPlayer("2002"));
  EXPECT_FALSE(read->HasInvitedPlayer("2003"));
  EXPECT_EQ(Text(InviteHistoryModelParser::Serialize(*read)), saved);
  EXPECT_EQ(Text(InviteHistoryModelParser::Serialize(InviteHistoryModel())),
            R"({"invited_players":[],"referrer_id":"","last_reward_milestone":0})");
}

TEST(InviteHistory, MalformedSectionsStillLoad) {
  struct Case {
    const char* section;
    Texts players;
    const char* referrer;
    int32_t milestone;
    Texts errors;
  };
  // A section of the wrong type, or a milestone of "many", falls back to empty and 0. In a list, 7
  // and null are skipped, while an entry with only a player_id stays. In the last case the entry's
  // own player_id wins over the 6 in its nested payload, the second 5 is dropped with an error,
  // and the number 8 becomes "8".
  const Case cases[] = {
      {R"({"referrer_id": "9", "last_reward_milestone": 4})", {}, "9", 4, {}},
      {R"([1, 2])", {}, "", 0, {}},
      {R"("text")", {}, "", 0, {}},
      {R"({"invited_players": {"player_id": "1"}, "last_reward_milestone": "many"})", {}, "", 0, {}},
      {R"({"invited_players": [7, null, {"player_id": "5"}]})", {"5"}, "", 0, {}},
      {R"({"invited_players": [{"player_id": "5", "payload": {"payload": {"invited_user_id": "6"}}},
                               {"player_id": "5", "payload": {}}, {"player_id": 8}]})",
       {"5", "8"},
       "",
       0,
       {"Error: Duplicated invited player id: 5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    ModelTest::ScopedLogCapture logs;
    auto history = InviteHistoryModelParser::Deserialize(Json(c.section));
    Texts players;
    for (const auto& entry : *history) players.push_back(entry.first);
    EXPECT_EQ(players, c.players);
    EXPECT_EQ(history->ReferrerId, c.referrer);
    EXPECT_EQ(history->LastRewardMilestone, c.milestone);
    EXPECT_EQ(logs.log->Errors, c.errors);
  }
  // The first of a repeated id is kept, with the message it was stored with.
  ModelTest::ScopedLogCapture logs;
  auto history = InviteHistoryModelParser::Deserialize(
      Json(R"({"invited_players": [)" + Stored("5", "first", "5") + "," + Stored("5", "second", "5") + "]}"));
  ASSERT_EQ(history->InvitedPlayersCount(), 1);
  EXPECT_EQ(history->InvitedPlayers()[0].second->MessageId, "first");
  EXPECT_EQ(InviteHistoryModelParser::Deserialize(nullptr)->InvitedPlayersCount(), 0);
}

TEST(InviteHistory, ASecondMessageForTheSameUserIsRefused) {
  ModelTest::ScopedLogCapture logs;
  InviteHistoryModel history;
  history.AddInviteData(Invite("m1", 1, "2001"));
  // Entries are unique by user, not by message: m2 is a new message but names 2001 again, so it is
  // dropped with an error.
  history.AddInviteData(Invite("m2", 2, "2001"));
  EXPECT_EQ(history.InvitedPlayersCount(), 1);
  EXPECT_EQ(history.InvitedPlayers()[0].second->MessageId, "m1");
  EXPECT_EQ(logs.log->Errors, Texts{"Error: Duplicated invited user"});

  // The copying constructor keeps the first of each id too.
  InviteHistoryModel copy(
      {{"a", Invite("x", 1, "a")}, {"a", Invite("y", 2, "a")}, {"b", Invite("z", 3, "b")}});
  EXPECT_EQ(copy.InvitedPlayersCount(), 2);
  EXPECT_EQ(copy.InvitedPlayers()[0].second->MessageId, "x");
}

class InviteRewards : public ::testing::Test {
 protected:
  GameModel game;
  // Takes globals as bare members without the enclosing braces, and builds a new config on each
  // call, so one test can try several settings.
  InviteRewardConfig Read(const std::string& globals) {
    SocialTest::SetGlobals(game, globals);
    return InviteRewardConfig(*game.Config());
  }
  static Texts Amounts(const InviteRewardConfig& config) {
    Texts amounts;
    for (const auto& m : config.InviteMilestoneRewards())
      amounts.push_back(std::to_string(m->InviteAmount()) + " " +
                        Text(ResourcePoolParser().Serialize(m->Reward)));
    return amounts;
  }
};

TEST_F(InviteRewards, MilestonesAreHeldInTheOrderOfTheirAmounts) {
  auto config = Read(R"("invite_friends_milestones": [{"amount": 10, "reward": {"gold": 1000}},
                        {"amount": 3, "reward": {"gold": 300}}, {"amount": 5, "reward": {"gold": 500, "hints": 1}}])");
  EXPECT_EQ(Amounts(config),
            (Texts{R"(3 {"gold":300})", R"(5 {"gold":500,"hints":1})", R"(10 {"gold":1000})"}));
  EXPECT_EQ(config.MaxMilestone(), 10);

  ModelTest::ScopedLogCapture logs;
  // Of three entries two survive: the one without an amount counts as 0, the bare 4 is skipped,
  // and the one without a reward keeps its amount 2.
  auto odd = Read(R"("invite_friends_milestones": [{"reward": {"gold": -5}}, 4, {"amount": 2}])");
  EXPECT_EQ(Amounts(odd), (Texts{"0 {}", "2 {}"})) << "no amount needs 0; a bad reward is empty";
  EXPECT_EQ(odd.MaxMilestone(), 2);
  EXPECT_EQ(logs.log->Errors.size(), 2u);

  auto none = Read(R"("other": 1)");
  EXPECT_TRUE(none.InviteMilestoneRewards().empty());
  EXPECT_EQ(none.MaxMilestone(), 0);
}

TEST_F(InviteRewards, NoAdsMilestonesGiveTheReplacementInstead) {
  const std::string milestones =
      R"("invite_friends_milestones": [{"amount": 1, "reward": {"no_ads": 1, "gold": 50}},
                                     {"amount": 2, "reward": {"gold": 80}}, {"amount": 3, "reward": {"no_ads": 1}}])";
  auto config = Read(milestones + R"(, "invite_friends_no_ads_replacement": {"gold": 300})");
  // The whole reward is exchanged, not just its no_ads part: milestone 1 loses its 50 gold and
  // gives 300. With no replacement set, as further down, such a milestone stays in the list with
  // an empty reward.
  config.RemoveNoAdsReward();
  EXPECT_EQ(Amounts(config), (Texts{R"(1 {"gold":300})", R"(2 {"gold":80})", R"(3 {"gold":300})"}));

  auto without = Read(milestones);
  without.RemoveNoAdsReward();
  EXPECT_EQ(Amounts(without), (Texts{"1 {}", R"(2 {"gold":80})", "3 {}"}));
}

TEST(InviteDeepLinks, OnlyTheExactCampaignWithASenderIsRecognised) {
  const InviteDeepLinkConfig rule("referrerUID", {{"campaign", "invite"}});
  struct Case {
    const char* link;
    bool valid;
    const char* sender;
  };
  // Parameter order and extras do not matter, but the campaign value is case-sensitive. A sender
  // that is present but empty still counts as a match, and abc passes too, so the rule does not
  // judge whether the sender is a proper id.
  const Case cases[] = {
      {"mossglyphs://open?campaign=invite&referrerUID=77", true, "77"},
      {"mossglyphs://open?referrerUID=77&campaign=invite&extra=1", true, "77"},
      {"mossglyphs://open?campaign=Invite&referrerUID=77", false, ""},
      {"mossglyphs://open?campaign=invite", false, ""},
      {"mossglyphs://open?referrerUID=77", false, ""},
      {"mossglyphs://open?campaign=invite&referrerUID=", true, ""},
      {"mossglyphs://open?campaign=invite&referrerUID=abc", true, "abc"},
      {"", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    // Starting from a non-empty value shows that a refused link clears the sender instead of
    // leaving the old one.
    std::string sender = "stale";
    EXPECT_EQ(rule.ValidateDeepLink(Lanternfold::AppEvents::AppSource(std::string_view(c.link)), sender),
              c.valid);
    EXPECT_EQ(sender, c.sender);
  }
  std::string sender;
  // With no required parameters, carrying the sender parameter is enough.
  EXPECT_TRUE(InviteDeepLinkConfig("id", {}).ValidateDeepLink(
      Lanternfold::AppEvents::AppSource(std::string_view("mossglyphs://x?id=5")), sender));
  EXPECT_EQ(sender, "5");
}

}  // namespace
