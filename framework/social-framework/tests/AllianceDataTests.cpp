/*
 * Feeds hand-built server dictionaries to the alliance data factory and checks the typed
 * alliances, rankings and search results that come out, then the way back, where alliances and
 * players are written to dictionaries. The fixture shares one player factory between direct player
 * reads and the alliance factory, so a member inside an alliance is parsed by the same components
 * as a lone player. The order tests need no factory: they build players directly and check how an
 * alliance sorts, moves and scores them.
 */
#include <gtest/gtest.h>

#include <iostream>

#include "framework/attributes/AttrValue.hpp"
#include "framework/social-framework/AllianceDataFactory.hpp"
#include "framework/social-framework/AllianceJoinRequestComponent.hpp"
#include "framework/social-framework/AlliancePlayerBasic.hpp"
#include "framework/social-framework/AlliancePlayerPrivate.hpp"
#include "framework/social-framework/DefaultRankManager.hpp"
#include "framework/social-framework/SocialTestKit.hpp"

using namespace Lanternfold::Social;
using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::AttrList;
using Lanternfold::Attributes::AttrPtr;
using Lanternfold::Attributes::MakeAttr;

namespace {

// Wires the parsing chain for the tests. A player read here has the components these three
// registered factories produce, which is why the tests can ask for the basic and private alliance
// data without a null check.
class AllianceDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    players->AddFactory(std::make_shared<AlliancePlayerBasicFactory>());
    players->AddFactory(std::make_shared<AlliancePlayerPrivateFactory>());
    players->AddFactory(std::make_shared<AllianceJoinRequestComponentFactory>());
    factory.SetPlayerFactory(players);
    factory.Ranks = std::make_shared<DefaultRankManager>();
  }
  // Parses one player without an alliance around it, so what comes back reflects the player's own
  // dictionary, before any alliance imposes its id or name.
  std::shared_ptr<SocialPlayer> Read(const AttrPtr<AttrDic>& dic) {
    return players->CreateSocialPlayer(*dic);
  }

  std::shared_ptr<SocialPlayerFactory> players = std::make_shared<SocialPlayerFactory>();
  AllianceDataFactory factory;
};

// Keeps the list's order, so comparing the result with a literal vector checks sorting as well as
// membership.
std::vector<std::string> Names(const Alliance::PlayerList& list) {
  std::vector<std::string> names;
  for (const auto& p : list) names.push_back(p->Name());
  return names;
}

// Builds a player by hand with only basic data. The score is 32-bit, which lets the order tests
// reach INT32_MIN and INT32_MAX exactly.
std::shared_ptr<SocialPlayer> Member(const std::string& id, const std::string& name, int32_t score) {
  auto player = std::make_shared<SocialPlayer>();
  auto basic = std::make_shared<SocialPlayer::BasicData>(name, 1);
  basic->Uid = id;
  basic->Score = score;
  player->AddComponent(basic);
  return player;
}

}  // namespace

TEST_F(AllianceDataTest, DetailsAvatarAndRanks) {
  TestKit::AllianceSpec spec;
  spec.HasAvatar = false;
  spec.Members = {{.Id = "m1", .Name = "Ada", .Score = 5, .AllianceId = "other", .Role = 1}};
  spec.Candidates = {{.Id = "c1", .Name = "Cid", .AllianceId = "x", .Role = 0}};
  auto alliance = factory.CreateAlliance("a-1", *TestKit::AllianceDetails(spec));
  EXPECT_EQ(alliance->Id, "a-1");
  // An absent avatar key gives 1, while an explicit 0 stays 0, as the end of this test shows.
  // Merging the two cases would change the picture of alliances that chose 0.
  EXPECT_EQ(alliance->Avatar, 1);
  auto member = alliance->GetMembers().at(0)->GetComponent<AlliancePlayerBasic>();
  EXPECT_EQ(member->Rank, 1);
  // The member's own dictionary says "other"; the id of the enclosing alliance replaces it, and
  // the name comes from the details too.
  EXPECT_EQ(member->Id, "a-1");
  EXPECT_EQ(member->Name, "Mossbound");
  auto candidate = alliance->GetCandidate("c1")->GetComponent<AlliancePlayerBasic>();
  // The candidate was sent with role 0 but ends with rank 2: a candidate does not keep the role
  // from its dictionary, unlike the member above, whose role 1 survives.
  EXPECT_EQ(candidate->Rank, 2);
  EXPECT_EQ(candidate->Id, "a-1");

  spec.HasAvatar = true;
  spec.AvatarId = 0;
  EXPECT_EQ(factory.CreateAlliance("a-1", *TestKit::AllianceDetails(spec))->Avatar, 0);
}

TEST_F(AllianceDataTest, FlatMemberKeysOnlyWhenAllianceIsEmpty) {
  auto flat = MakeAttr<AttrDic>();
  // The nested object has to be present but empty here; the flat keys beside it then supply id,
  // rank, name and avatar.
  flat->Set("alliance", MakeAttr<AttrDic>());
  flat->SetValue("allianceId", "a1");
  flat->SetValue("memberType", 1);
  flat->SetValue("allianceName", "Flat");
  flat->SetValue("allianceAvatarId", 4);
  auto basic = Read(flat)->GetComponent<AlliancePlayerBasic>();
  EXPECT_EQ(basic->Id, "a1");
  EXPECT_EQ(basic->Rank, 1);
  EXPECT_EQ(basic->Name, "Flat");
  EXPECT_EQ(basic->Avatar, 4);
  EXPECT_TRUE(basic->IsInAlliance());

  auto nested = MakeAttr<AttrDic>();
  auto alliance = MakeAttr<AttrDic>();
  alliance->SetValue("id", "a2");
  nested->Set("alliance", alliance);
  nested->SetValue("allianceId", "a1");
  nested->SetValue("memberType", 1);
  basic = Read(nested)->GetComponent<AlliancePlayerBasic>();
  EXPECT_EQ(basic->Id, "a2");
  // One nested key is enough to switch the flat ones off entirely. The nested object has no role,
  // so the rank is 0 and not the 1 that "memberType" offers.
  EXPECT_EQ(basic->Rank, 0);
  basic->ClearInfo();
  EXPECT_FALSE(basic->IsInAlliance());
}

TEST_F(AllianceDataTest, RequestQueueKeepsTheLastMaxPlusOne) {
  auto dic = MakeAttr<AttrDic>();
  auto alliance = MakeAttr<AttrDic>();
  auto requests = MakeAttr<AttrList>();
  // Requests r0 to r24 go in and 21 stay, so the four oldest, r0 to r3, are dropped from the front
  // and r4 becomes the first.
  for (int i = 0; i < 25; ++i) requests->AddValue("r" + std::to_string(i));
  alliance->Set("requests", requests);
  // 1 << 40 does not fit in 32 bits, so a join time narrowed anywhere on the way would fail the
  // check below.
  alliance->SetValue("join_ts", int64_t{1} << 40);
  dic->Set("alliance", alliance);
  auto queue = Read(dic)->GetComponent<AlliancePlayerPrivate>();
  ASSERT_EQ(queue->GetRequests().size(), 21u);
  EXPECT_EQ(queue->GetRequests().front(), "r4");
  EXPECT_EQ(queue->GetRequests().back(), "r24");
  EXPECT_FALSE(queue->HasRequest("r3"));
  EXPECT_EQ(queue->JoinTimestamp, int64_t{1} << 40);

  // Written back into the same "alliance" object as the basic data, and read again alike.
  auto player = Read(dic);
  // The basic and the private component both write into "alliance". If the second one replaced the
  // object instead of adding to it, either "role" or "requests" would be lost.
  auto written = players->SerializeSocialPlayer(*player);
  auto object = written->Get("alliance")->AsDic();
  EXPECT_TRUE(object->ContainsKey("role"));
  EXPECT_EQ(object->Get("requests")->AsList()->Count(), 21);
  EXPECT_EQ(players->CreateSocialPlayer(*written)->ToString(), player->ToString());
}

TEST_F(AllianceDataTest, WrongKindsAndNonDictionaryEntries) {
  auto dic = MakeAttr<AttrDic>();
  auto info = MakeAttr<AttrDic>();
  // Scalars are converted where possible: the number 17 becomes the text "17", while "high" has no
  // numeric value and gives 0. An avatar of the wrong kind also gives 0, not the 1 used when the
  // key is absent.
  info->SetValue("name", 17);
  info->SetValue("minLevel", "high");
  info->Set("avatarId", MakeAttr<AttrList>());
  auto members = MakeAttr<AttrList>();
  // The string and the list around Ada are skipped one by one, so a bad entry costs neither the
  // valid member nor the whole answer.
  members->AddValue("not a member");
  members->Add(TestKit::Player({.Id = "m1", .Name = "Ada"}));
  members->Add(MakeAttr<AttrList>());
  info->Set("members", members);
  info->SetValue("candidates", 3);
  dic->Set("alliance_info", info);
  auto alliance = factory.CreateAlliance("a", *dic);
  EXPECT_EQ(alliance->Name, "17");
  EXPECT_EQ(alliance->Requirement, 0);
  EXPECT_EQ(alliance->Avatar, 0);
  EXPECT_EQ(Names(alliance->GetMembers()), std::vector<std::string>{"Ada"});
  EXPECT_EQ(alliance->Candidates(), 0);

  auto notDetails = MakeAttr<AttrDic>();
  notDetails->SetValue("alliance_info", "x");
  EXPECT_EQ(factory.CreateAlliance("a", *notDetails)->Members(), 0);
}

TEST_F(AllianceDataTest, RankingAndSearch) {
  auto dic = MakeAttr<AttrDic>();
  auto entries = MakeAttr<AttrList>();
  auto first = MakeAttr<AttrDic>();
  first->SetValue("id", "a1");
  first->SetValue("member_count", 12);
  // 5 << 33 is 42949672960, far above the 32-bit range. The parsed score is clamped to INT32_MAX
  // rather than cut to its low bits, which would give 0.
  first->SetValue("score", int64_t{5} << 33);
  entries->Add(first);
  // A bare number is no alliance entry, so the list below has one element and not two.
  entries->AddValue(8);
  dic->Set("ranking", entries);
  dic->SetValue("monster_power", 77);
  auto ranking = factory.CreateRankingData(*dic);
  ASSERT_EQ(ranking->GetList().size(), 1u);
  EXPECT_EQ(ranking->GetList()[0]->Members, 12);
  EXPECT_EQ(ranking->GetList()[0]->Score, INT32_MAX);
  EXPECT_EQ(ranking->Score, 77);
  // Without "me" the position is 0 and the data pointer null, so callers must test the pointer
  // before using it.
  EXPECT_EQ(ranking->PlayerAlliancePosition, 0);
  EXPECT_EQ(ranking->PlayerAllianceData, nullptr);

  auto me = MakeAttr<AttrDic>();
  me->SetValue("id", "mine");
  me->SetValue("rank", 4);
  dic->Set("me", me);
  ranking = factory.CreateRankingData(*dic);
  EXPECT_EQ(ranking->PlayerAlliancePosition, 4);
  ASSERT_NE(ranking->PlayerAllianceData, nullptr);
  EXPECT_EQ(ranking->PlayerAllianceData->Id, "mine");

  AlliancesSearch search;
  search.Filter = "moss";
  EXPECT_EQ(factory.SerializeSearchData(search)->GetValue("filter_name")->ToValue<std::string>(), "moss");
  auto answer = MakeAttr<AttrDic>();
  // The same entries under "search" give a count of 1, as the bare number is skipped here too.
  answer->Set("search", entries);
  answer->SetValue("monster_power", 3);
  auto result = factory.CreateSearchResultData(*answer);
  EXPECT_EQ(result->Count(), 1);
  EXPECT_EQ(result->Score, 3);
}

TEST_F(AllianceDataTest, PropertiesDiff) {
  Alliance created;
  created.Name = "New";
  auto all = factory.SerializeAlliance(created);
  EXPECT_EQ(all->Keys(), (std::vector<std::string>{"name", "description", "welcome_message", "minimum_score",
                                                   "type", "avatar"}));
  // A negative avatar means there is none to send, so the key is left out; the default value above
  // is written.
  created.Avatar = -1;
  EXPECT_FALSE(factory.SerializeAlliance(created)->ContainsKey("avatar"));

  Alliance base;
  base.Name = "Moss";
  base.Message = "hi";
  base.Avatar = 3;
  Alliance edited;
  edited.Name = "Moss";
  edited.Message = "welcome!";
  edited.Avatar = 3;
  // With a base, only differing properties are written. Name and avatar match, so the welcome
  // message is the single key.
  auto diff = factory.SerializeAlliance(&base, edited);
  EXPECT_EQ(diff->Keys(), std::vector<std::string>{"welcome_message"});
  factory.UpdateAllianceData(base, edited);
  EXPECT_EQ(base.Message, "welcome!");
}

TEST(AllianceOrderTest, MembersByScoreThenNameThenUid) {
  Alliance alliance;
  // Lowest score first: c with 1 leads, then a and b share 5 and their names decide.
  alliance.AddMembers({Member("1", "b", 5), Member("2", "c", 1), Member("3", "a", 5)});
  EXPECT_EQ(Names(alliance.GetMembers()), (std::vector<std::string>{"c", "a", "b"}));

  Alliance ties;
  ties.AddMember(Member("u3", "same", 4));
  ties.AddMember(Member("u1", "same", 4));
  ties.AddMember(Member("u2", "same", 4));
  std::vector<std::string> uids;
  for (const auto& p : ties.GetMembers()) uids.push_back(p->Uid());
  EXPECT_EQ(uids, (std::vector<std::string>{"u1", "u2", "u3"}));

  // A subtraction of these overflows; the order must still be by value.
  Alliance extremes;
  // In wrapping 32-bit arithmetic INT32_MIN - INT32_MAX is 1, a positive result that would place
  // "lo" after "hi".
  extremes.AddCandidates({Member("hi", "hi", INT32_MAX), Member("lo", "lo", INT32_MIN), Member("z", "z", 0)});
  EXPECT_EQ(Names(extremes.GetCandidates()), (std::vector<std::string>{"lo", "z", "hi"}));
  // Names compare byte by byte: upper case before lower case, whatever the device's language.
  Alliance cased;
  // The scores are equal, so names alone decide: B is 66, a is 97 and b is 98.
  cased.AddMembers({Member("1", "b", 0), Member("2", "B", 0), Member("3", "a", 0)});
  EXPECT_EQ(Names(cased.GetMembers()), (std::vector<std::string>{"B", "a", "b"}));
}

TEST(AllianceOrderTest, MembershipOperations) {
  Alliance alliance;
  alliance.AddCandidate(Member("c1", "cand", 3));
  alliance.AddMember(Member("m1", "mem", 10));
  // Accepting moves the player from one list to the other, and the alliance score takes in the new
  // member: 10 + 3 = 13.
  alliance.AcceptCandidate("c1");
  EXPECT_TRUE(alliance.HasMember("c1"));
  EXPECT_FALSE(alliance.HasCandidate("c1"));
  EXPECT_EQ(alliance.Score(), 13);
  EXPECT_EQ(Names(alliance.GetMembers()), (std::vector<std::string>{"cand", "mem"}));
  alliance.RemoveMember("m1");
  EXPECT_EQ(alliance.Members(), 1);
  // The remaining 3 plus twice INT32_MAX exceeds 32 bits, so the sum stops at INT32_MAX instead of
  // turning negative.
  alliance.AddMembers({Member("x", "x", INT32_MAX), Member("y", "y", INT32_MAX)});
  EXPECT_EQ(alliance.Score(), INT32_MAX);
}

// Seen running: the text form of a parsed alliance with three members and two candidates.
TEST_F(AllianceDataTest, ReviewPrintsAParsedAlliance) {
  TestKit::AllianceSpec spec;
  spec.Description = "Word lovers";
  spec.WelcomeMessage = "Welcome!";
  spec.AvatarId = 6;
  spec.Members = {{.Id = "m1", .Name = "Ada", .Level = 30, .Score = 900, .Role = 0},
                  {.Id = "m2", .Name = "Bo", .Level = 12, .Score = 150, .Online = true, .Role = 1},
                  {.Id = "m3", .Name = "Cy", .Level = 8, .Score = 150, .LastOnlineTs = 3600, .Role = 2}};
  spec.Candidates = {{.Id = "c1", .Name = "Di", .Level = 4, .Score = 20},
                     {.Id = "c2", .Name = "Ed", .Level = 2}};
  // The id must be non-empty, or the player builder leaves out the whole "alliance" object and the
  // roles 0, 1 and 2 with it. Its text is replaced by "a-42" in parsing.
  for (auto& m : spec.Members) m.AllianceId = "ignored";
  auto alliance = factory.CreateAlliance("a-42", *TestKit::AllianceDetails(spec));
  std::string text = "Alliance " + alliance->Id + " \"" + alliance->Name + "\" avatar " +
                     std::to_string(alliance->Avatar) + ", score " + std::to_string(alliance->Score()) + "\n";
  text += "Members:\n";
  for (const auto& m : alliance->GetMembers()) text += m->ToString();
  text += "Candidates:\n";
  for (const auto& c : alliance->GetCandidates()) text += c->ToString();
  std::cout << text;
  // Bo and Cy tie at 150 and are ordered by name; Ada, with 900, comes last.
  EXPECT_EQ(Names(alliance->GetMembers()), (std::vector<std::string>{"Bo", "Cy", "Ada"}));
  EXPECT_EQ(Names(alliance->GetCandidates()), (std::vector<std::string>{"Ed", "Di"}));
  // Rank 1 belongs to Bo alone, since the other members have 0 and 2, so this finds one particular
  // player's block with the alliance's id, name and avatar filled in.
  EXPECT_NE(text.find("AllianceBasicData:\n\tId: a-42\n\tName: Mossbound\n\tAvatar: 6\n\tRank: 1\n"),
            std::string::npos);
}
