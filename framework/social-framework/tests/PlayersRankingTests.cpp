/*
 * Checks how a ranking answer becomes an ordered player list and how PlayersManager sends its
 * requests and hands back the results. The factory tests feed hand-built dictionaries straight to
 * CreateRankingData. The manager tests go through a fake connection: a Load call records a
 * procedure with its arguments, the test answers it, and the callback receives either the parsed
 * object or an error.
 */
#include <gtest/gtest.h>

#include "framework/attributes/AttrValue.hpp"
#include "framework/social-framework/PlayersManager.hpp"
#include "framework/social-framework/SocialTestKit.hpp"

using namespace Lanternfold::Social;
using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::AttrPtr;
using Lanternfold::Attributes::MakeAttr;
using Lanternfold::Base::Error;
using Lanternfold::Connection::FakeConnectionManager;

namespace {

class PlayersManagerTest : public ::testing::Test {
 protected:
  // The connection is joined before the manager receives its dependencies. Populate then hands it
  // the three shared objects, which the tests keep using to read calls and compare factories.
  void SetUp() override {
    connection->SetJoined(true);
    std::vector<Lanternfold::Dependency::ObjectPtr> provided = {connection, social, dataFactory};
    Lanternfold::Dependency::ServiceDependency::Populate(manager, provided);
  }
  std::shared_ptr<FakeConnectionManager> connection = std::make_shared<FakeConnectionManager>();
  std::shared_ptr<SocialManager> social = std::make_shared<SocialManager>();
  std::shared_ptr<PlayersDataFactory> dataFactory = std::make_shared<PlayersDataFactory>();
  PlayersManager manager;
};

// Turns a ranking into its player ids in iteration order, so one vector comparison checks both
// membership and placement.
std::vector<std::string> Ids(const PlayersRanking& ranking) {
  std::vector<std::string> ids;
  for (const auto& player : ranking) ids.push_back(player->Uid());
  return ids;
}

}  // namespace

// The answer lists the other players without the local one, who comes separately as "me" with a
// "my_rank". Both are needed for the local player to be placed.
TEST(PlayersDataFactoryTest, LocalPlayerPlacement) {
  struct Case {
    const char* name;
    std::optional<int64_t> myRank;
    bool withMe;
    std::vector<std::string> order;
    int32_t position;
  };
  // The insertion index is limited to the list, but the position is kept as received. With three
  // others, rank 2 puts "me" between b and c, while rank 10 appends it at index 3 and still
  // reports 10. Negative ranks also append. A position of -1 can therefore mean either a received
  // -1 or no local player, and LocalPlayer tells the two apart.
  const std::vector<Case> cases = {
      {"first", 0, true, {"me", "a", "b", "c"}, 0},
      {"middle", 2, true, {"a", "b", "me", "c"}, 2},
      {"at the count", 3, true, {"a", "b", "c", "me"}, 3},
      {"past the count", 10, true, {"a", "b", "c", "me"}, 10},
      {"negative: appended, position as received", -1, true, {"a", "b", "c", "me"}, -1},
      {"very negative", -7, true, {"a", "b", "c", "me"}, -7},
      {"no my_rank", std::nullopt, true, {"a", "b", "c"}, -1},
      {"no me", 1, false, {"a", "b", "c"}, -1},
  };
  PlayersDataFactory factory;
  factory.SetPlayerFactory(std::make_shared<SocialPlayerFactory>());
  const TestKit::PlayerSpec me{.Id = "me", .Name = "Me"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The 0 only fills the variable when there is no rank; the null pointer passed below is what
    // leaves "my_rank" out of the answer.
    const int64_t rank = c.myRank.value_or(0);
    auto answer = TestKit::RankingAnswer({{.Id = "a"}, {.Id = "b"}, {.Id = "c"}}, c.withMe ? &me : nullptr,
                                         c.myRank ? &rank : nullptr);
    auto ranking = factory.CreateRankingData(*answer);
    EXPECT_EQ(Ids(*ranking), c.order);
    EXPECT_EQ(ranking->PlayerPosition(), c.position);
    // Four ids mean that "me" was inserted, so the local player must be set in exactly those
    // cases.
    EXPECT_EQ(ranking->LocalPlayer() != nullptr, c.order.size() == 4);
  }
}

TEST(PlayersDataFactoryTest, RankingOfOtherKindsAndBadEntries) {
  PlayersDataFactory factory;
  factory.SetPlayerFactory(std::make_shared<SocialPlayerFactory>());
  // A dictionary keeps its entries' order; a non-dictionary entry is skipped.
  auto dic = MakeAttr<AttrDic>();
  auto entries = MakeAttr<AttrDic>();
  // The keys run z, y, a on purpose: sorting by key would put "second" before "first". The number
  // under "y" is dropped without ending the read.
  entries->Set("z", TestKit::Player({.Id = "first"}));
  entries->SetValue("y", 5);
  entries->Set("a", TestKit::Player({.Id = "second"}));
  dic->Set("ranking", entries);
  EXPECT_EQ(Ids(*factory.CreateRankingData(*dic)), (std::vector<std::string>{"first", "second"}));

  auto text = MakeAttr<AttrDic>();
  text->SetValue("ranking", "not a ranking");
  text->SetValue("me", "nobody");
  // The rank is valid here, but "me" is a string and no player, so the rank is ignored and the
  // position stays -1.
  text->SetValue("my_rank", 0);
  auto ranking = factory.CreateRankingData(*text);
  EXPECT_EQ(ranking->Count(), 0);
  EXPECT_EQ(ranking->LocalPlayer(), nullptr);
  EXPECT_EQ(ranking->PlayerPosition(), -1);
}

TEST_F(PlayersManagerTest, RankingWithoutLocalPlayerFailsAtOnceAndSendsNothing) {
  std::optional<Error> got;
  bool called = false;
  // The callback runs before LoadPlayersRanking returns, as nothing has been answered on the
  // connection. Code that calls this must be ready for its callback to run inside the call and for
  // a null request.
  auto request = manager.LoadPlayersRanking(
      nullptr, [&](const std::optional<Error>& error, std::shared_ptr<PlayersRanking> ranking) {
        called = true;
        got = error;
        EXPECT_EQ(ranking, nullptr);
      });
  EXPECT_TRUE(called);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->Msg, "Local player not set");
  EXPECT_EQ(request, nullptr);
  EXPECT_TRUE(connection->Calls.empty());
}

TEST_F(PlayersManagerTest, RankingSendsTheLocalUidAndReadsTheResult) {
  social->SetLocalPlayerData(TestKit::Player({.Id = "local-77", .Name = "Me"}));
  auto extra = MakeAttr<AttrDic>();
  extra->SetValue("season", 3);
  std::shared_ptr<PlayersRanking> got;
  manager.LoadPlayersRanking(extra,
                             [&](const std::optional<Error>& error, std::shared_ptr<PlayersRanking> ranking) {
                               EXPECT_TRUE(Error::IsNullOrEmpty(error));
                               got = ranking;
                             });
  ASSERT_EQ(connection->Calls.size(), 1u);
  const auto& call = connection->Calls[0];
  EXPECT_EQ(call.Procedure, "players.ranking");
  EXPECT_EQ(call.KwArgs->GetValue("user_id")->ToValue<std::string>(), "local-77");
  EXPECT_EQ(call.KwArgs->Get("extra_data")->AsDic()->GetValue("season")->ToInt(), 3);
  const TestKit::PlayerSpec me{.Id = "local-77"};
  // Rank 0 puts the local player ahead of "a", which shows that the reply went through the same
  // placement as in the factory tests.
  const int64_t rank = 0;
  TestKit::AnswerLast(*connection, TestKit::RankingAnswer({{.Id = "a"}}, &me, &rank));
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(Ids(*got), (std::vector<std::string>{"local-77", "a"}));
}

TEST_F(PlayersManagerTest, UserInfoAndErrors) {
  std::shared_ptr<SocialPlayer> player;
  manager.LoadUserInfo("p-9", nullptr,
                       [&](const std::optional<Error>& error, std::shared_ptr<SocialPlayer> p) {
                         EXPECT_TRUE(Error::IsNullOrEmpty(error));
                         player = p;
                       });
  ASSERT_EQ(connection->Calls.size(), 1u);
  EXPECT_EQ(connection->Calls[0].Procedure, "alliance.member.info");
  EXPECT_EQ(connection->Calls[0].KwArgs->GetValue("player_id")->ToValue<std::string>(), "p-9");
  // Null extra data leaves the key out entirely instead of sending a null or empty value.
  EXPECT_FALSE(connection->Calls[0].KwArgs->ContainsKey("extra_data"));
  TestKit::AnswerLast(*connection, TestKit::Player({.Id = "p-9", .Name = "Nine"}));
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->Name(), "Nine");

  std::optional<Error> failure;
  bool gotNull = false;
  manager.LoadUserInfo("p-1", nullptr,
                       [&](const std::optional<Error>& error, std::shared_ptr<SocialPlayer> p) {
                         failure = error;
                         gotNull = p == nullptr;
                       });
  // Index 1 is the second request of this test. On an error the callback gets the error as
  // received together with a null player.
  connection->Answer(1, Error(500, "server"));
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->Code, 500);
  EXPECT_TRUE(gotNull);

  // Without a callback the reply is dropped.
  manager.LoadUserInfo("p-2", nullptr, nullptr);
  // There is no expectation to check here; the test passes if answering a request that has no
  // callback does no harm.
  TestKit::AnswerLast(*connection, TestKit::Player({.Id = "p-2"}));
}

TEST_F(PlayersManagerTest, InitializerSharesTheSocialPlayerFactory) {
  // Compares pointers, not contents: both sides must hold the very same factory object, so players
  // from rankings and from the social manager are built alike.
  EXPECT_EQ(dataFactory->PlayerFactory(), social->PlayerFactory());
  EXPECT_EQ(manager.Factory(), dataFactory);
}
