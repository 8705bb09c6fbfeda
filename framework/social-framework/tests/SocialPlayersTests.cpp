/*
 * Checks how players are put together from components and how they are read, written, printed and
 * looked up. A factory runs its list of component factories over one dictionary, and each adds its
 * component to the player, whose accessors such as Uid and Score then read from the basic data.
 * The later tests put such players in a list and in the social manager, which holds the local one.
 */
#include <gtest/gtest.h>

#include "framework/attributes/AttrValue.hpp"
#include "framework/social-framework/AllianceJoinRequestComponent.hpp"
#include "framework/social-framework/AlliancePlayerBasic.hpp"
#include "framework/social-framework/AlliancePlayerPrivate.hpp"
#include "framework/social-framework/SocialManager.hpp"
#include "framework/social-framework/SocialPlayerList.hpp"
#include "framework/social-framework/SocialTestKit.hpp"

using namespace Lanternfold::Social;
using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::MakeAttr;
using Lanternfold::Utils::TimeSpan;

namespace {

// Adds nothing to its base, so that the class alone can make a difference in the lookup.
struct DerivedBasic : SocialPlayer::BasicData {};

// Its values differ from those in the dictionary used with it, so a check can tell which source
// won.
class PlayerData : public Lanternfold::Base::IPlayerData {
 public:
  std::string Id() const override { return "u-basic"; }
  std::string Name() const override { return "Basil"; }
  int32_t Level() const override { return 42; }
  double LevelProgress() const override { return 0; }
};

}  // namespace

TEST(SocialPlayerFactoryTest, FactoriesRunInOrderAndAllianceOnesAppend) {
  SocialPlayerFactory factory;
  // A new factory starts with basic data and online status. Added factories go behind these two.
  ASSERT_EQ(factory.Factories().size(), 2u);
  EXPECT_TRUE(dynamic_cast<SocialPlayerFactory::BasicDataFactory*>(factory.Factories()[0].get()));
  EXPECT_TRUE(dynamic_cast<SocialPlayerFactory::OnlineStatusFactory*>(factory.Factories()[1].get()));
  factory.AddFactory(std::make_shared<AlliancePlayerBasicFactory>());
  factory.AddFactory(std::make_shared<AlliancePlayerPrivateFactory>());
  factory.AddFactory(std::make_shared<AllianceJoinRequestComponentFactory>());
  ASSERT_EQ(factory.Factories().size(), 5u);
  EXPECT_TRUE(dynamic_cast<AllianceJoinRequestComponentFactory*>(factory.Factories()[4].get()));

  // The text form follows the order the components were first stored, so the factories' order.
  auto player = factory.CreateSocialPlayer(*MakeAttr<AttrDic>());
  const std::string text = player->ToString();
  const auto basic = text.find("BasicData:\n");
  const auto online = text.find("OnlineStatus:");
  const auto alliance = text.find("AllianceBasicData:");
  const auto privateData = text.find("AlliancePrivateData:");
  const auto join = text.find("AllianceJoinRequestComponent:");
  EXPECT_EQ(basic, 0u);
  // A heading that is not found gives npos, the largest value, which could pass as the right side
  // of a comparison. The last check rules this out for join, and the chain of "less than" then
  // rules it out for the others.
  EXPECT_LT(online, alliance);
  EXPECT_LT(alliance, privateData);
  EXPECT_LT(privateData, join);
  EXPECT_NE(join, std::string::npos);
}

TEST(SocialPlayerTest, ComponentsAreKeyedByExactClass) {
  SocialPlayer player;
  EXPECT_EQ(player.GetComponent<SocialPlayer::BasicData>(), nullptr);
  // Without basic data the accessors give an empty id and a zero score instead of failing.
  EXPECT_EQ(player.Uid(), "");
  EXPECT_EQ(player.Score(), 0);

  auto derived = std::make_shared<DerivedBasic>();
  derived->Uid = "d";
  // Stored under its own class only. A lookup by the base class does not find it, so both kinds
  // can live in one player.
  player.AddComponent(derived);
  EXPECT_FALSE(player.HasComponent<SocialPlayer::BasicData>());
  EXPECT_EQ(player.GetComponent<SocialPlayer::BasicData>(), nullptr);
  EXPECT_EQ(player.GetComponent<DerivedBasic>(), derived);

  auto first = std::make_shared<SocialPlayer::BasicData>("first", 1);
  first->Uid = "u1";
  player.AddComponent(first);
  auto second = std::make_shared<SocialPlayer::BasicData>("second", 7);
  second->Uid = "u2";
  second->Score = 99;
  // Same class as the one before, so it takes that one's place, and the accessors read the new
  // values from here on.
  player.AddComponent(second);
  EXPECT_EQ(player.GetComponent<SocialPlayer::BasicData>(), second);
  EXPECT_EQ(player.Uid(), "u2");
  EXPECT_EQ(player.Name(), "second");
  EXPECT_EQ(player.Level(), 7);
  EXPECT_EQ(player.Score(), 99);
  // Replaced in place: the derived component stored first still prints first.
  EXPECT_EQ(player.ToString().rfind("BasicData:\n\tId: d\n", 0), 0u);
}

// Missing keys become empty texts and zeros. The online status component exists all the same,
// offline and with a zero span.
TEST(SocialPlayerFactoryTest, EmptyDictionaryGivesAnOfflinePlayerWithZeroSpan) {
  SocialPlayerFactory factory;
  auto player = factory.CreateSocialPlayer(*MakeAttr<AttrDic>());
  EXPECT_EQ(player->Uid(), "");
  EXPECT_EQ(player->Name(), "");
  EXPECT_EQ(player->Level(), 0);
  EXPECT_EQ(player->Score(), 0);
  auto online = player->GetComponent<SocialPlayer::OnlineStatus>();
  ASSERT_NE(online, nullptr);
  EXPECT_FALSE(online->Online);
  EXPECT_EQ(online->LastOnlineTs, TimeSpan::Zero());
}

TEST(SocialPlayerFactoryTest, LastOnlineSecondsReadAsSpanAndWriteBack) {
  SocialPlayerFactory factory;
  auto player = factory.CreateSocialPlayer(*TestKit::Player(
      {.Id = "p", .Name = "Pia", .Level = 3, .Score = 12, .Online = true, .LastOnlineTs = 90}));
  auto online = player->GetComponent<SocialPlayer::OnlineStatus>();
  // The dictionary holds whole seconds: 90 becomes 1 minute 30 seconds, and writing it back gives
  // 90 again.
  EXPECT_EQ(online->LastOnlineTs, TimeSpan(0, 1, 30));
  auto written = factory.SerializeSocialPlayer(*player);
  auto status = written->Get("online_status")->AsDic();
  EXPECT_EQ(status->GetValue("last_online_ts")->ToLong(), 90);
  EXPECT_TRUE(status->GetValue("online")->ToBool());
  EXPECT_EQ(written->GetValue("id")->ToValue<std::string>(), "p");
  EXPECT_EQ(written->GetValue("level")->ToInt(), 3);
  EXPECT_EQ(written->GetValue("score")->ToInt(), 12);
}

// The text forms are compared letter by letter, including tabs and the final line break. The span
// 90061 is 86400 + 3600 + 60 + 1 seconds, which prints as 1 day, 1 hour, 1 minute and 1 second:
// 1.01:01:01.
TEST(SocialPlayerFactoryTest, TextForms) {
  SocialPlayerFactory factory;
  auto player = factory.CreateSocialPlayer(*TestKit::Player(
      {.Id = "p7", .Name = "Pia", .Level = 3, .Score = 12, .Online = true, .LastOnlineTs = 90061}));
  EXPECT_EQ(player->ToString(),
            "BasicData:\n\tId: p7\n\tName: Pia\n\tLevel: 3\n\tScore: 12\n"
            "OnlineStatus:\n\tOnline: True\n\tLastOnlineTs: 1.01:01:01\n");

  // The limit of 20 requests in the text is the default, as it is not set here. Each request
  // stands on a line of its own, one tab deeper than the fields.
  AlliancePlayerPrivate queue;
  queue.TotalMembers = 4;
  queue.JoinTimestamp = 1700000000;
  queue.AddRequest("a1");
  queue.AddRequest("a2");
  EXPECT_EQ(queue.ToString(),
            "AlliancePrivateData:\n\tTotalMembers: 4\n\tJoinTimestamp: 1700000000\n\tMaxRequests: 20\n"
            "\tRequests:\n\t\ta1\n\t\ta2\n");
  AlliancePlayerBasic basic;
  basic.Id = "a1";
  basic.Name = "Moss";
  basic.Avatar = 3;
  basic.Rank = 1;
  EXPECT_EQ(basic.ToString(), "AllianceBasicData:\n\tId: a1\n\tName: Moss\n\tAvatar: 3\n\tRank: 1\n");
  AllianceJoinRequestComponent join;
  join.Timestamp = "1700000000";
  EXPECT_EQ(join.ToString(), "AllianceJoinRequestComponent:\n\tTimestamp: 1700000000\n");
}

// A value of the wrong kind reads as if it were absent: a dictionary as id gives "", and a text as
// online status gives an offline component.
TEST(SocialPlayerFactoryTest, WrongKindsReadAsEmptyAndWideNumbersClamp) {
  auto dic = MakeAttr<AttrDic>();
  dic->Set("id", MakeAttr<AttrDic>());
  // 2 to the power of 40 does not fit in 32 bits. It is held at the nearest limit rather than cut
  // to its low bits, which would give 0.
  dic->SetValue("level", int64_t{1} << 40);
  dic->SetValue("score", -(int64_t{1} << 40));
  dic->SetValue("online_status", "yes");
  SocialPlayerFactory factory;
  auto player = factory.CreateSocialPlayer(*dic);
  EXPECT_EQ(player->Uid(), "");
  EXPECT_EQ(player->Level(), INT32_MAX);
  EXPECT_EQ(player->Score(), INT32_MIN);
  EXPECT_FALSE(player->GetComponent<SocialPlayer::OnlineStatus>()->Online);
}

// The list accepts the same id twice and counts both entries, but a lookup stops at the first. Ids
// are compared with regard to case, and an unknown id gives null.
TEST(SocialPlayerListTest, GetFindsTheFirstOfADuplicatedId) {
  SocialPlayerFactory factory;
  SocialPlayerList list;
  list.List().push_back(factory.CreateSocialPlayer(*TestKit::Player({.Id = "x", .Name = "first"})));
  list.List().push_back(factory.CreateSocialPlayer(*TestKit::Player({.Id = "x", .Name = "second"})));
  const IReadOnlySocialPlayerCollection& view = list.AsReadOnly();
  ASSERT_TRUE(view.Has("x"));
  EXPECT_EQ(view.Get("x")->Name(), "first");
  EXPECT_FALSE(view.Has("X"));
  EXPECT_EQ(view.Get("y"), nullptr);
  EXPECT_EQ(view.Count(), 2);
}

TEST(SocialManagerTest, LocalPlayerTakesBasicDataAndRaisesOnlyWithListeners) {
  SocialManager manager;
  EXPECT_EQ(manager.LocalPlayer(), nullptr);
  auto data = TestKit::Player({.Id = "u-social", .Name = "Other", .Level = 5, .Score = 300});

  // No listener is attached yet. The player is stored anyway, and the counter further down starts
  // only after this call.
  manager.SetLocalPlayerData(data);
  ASSERT_NE(manager.LocalPlayer(), nullptr);
  EXPECT_EQ(manager.LocalPlayer()->Uid(), "u-social");
  EXPECT_EQ(manager.LocalPlayer()->Score(), 300);

  int raised = 0;
  // The listener is handed the very dictionary that was passed in, so pointers are compared, not
  // contents.
  manager.OnLocalPlayerLoaded().Add([&](const Lanternfold::Attributes::AttrPtr<AttrDic>& loaded) {
    ++raised;
    EXPECT_EQ(loaded, data);
  });
  PlayerData basic;
  // The second argument supplies id, name and level in place of the dictionary's. It has no score,
  // so the score drops from 300 to 0, while the online status is still built.
  manager.SetLocalPlayerData(data, basic);
  EXPECT_EQ(raised, 1);
  auto local = manager.LocalPlayer();
  EXPECT_EQ(local->Uid(), "u-basic");
  EXPECT_EQ(local->Name(), "Basil");
  EXPECT_EQ(local->Level(), 42);
  EXPECT_EQ(local->Score(), 0);
  EXPECT_TRUE(local->HasComponent<SocialPlayer::OnlineStatus>());
}
