/*
 * Drives the alliances manager against a scripted connection and checks what it sends, how replies
 * and notifications change the local player, and in which order listeners hear of it. Calls are
 * recorded instead of sent; a test answers the last one or raises a notification, and the manager
 * then updates the player's components, the chat room, the callback and the event. Chat changes,
 * callbacks and events all append to one shared list of steps, so a single comparison covers both
 * what happened and its order.
 */
#include <gtest/gtest.h>

#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/social-framework/AlliancesManager.hpp"
#include "framework/social-framework/ChatRoom.hpp"
#include "framework/social-framework/DefaultAccessTypeManager.hpp"
#include "framework/social-framework/DefaultRankManager.hpp"
#include "framework/social-framework/tests/ChatTestSupport.hpp"

using namespace Lanternfold::Social;
using namespace Lanternfold::Social::ChatTest;
using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::AttrPtr;
using Lanternfold::Attributes::MakeAttr;
using Lanternfold::Base::Error;

namespace {

// Turns keyword arguments into text, which makes comparisons strict about key order and about
// numbers versus quoted strings.
std::string Json(const AttrPtr<AttrDic>& dic) {
  return Lanternfold::Attributes::JsonAttrSerializer().SerializeString(dic);
}

// A reply whose "services" part offers one chat topic. Its type equals the type the fixture's room
// is created with, which is how the topic finds that room.
constexpr const char* AllianceChat = R"({"services": {"chat": {"topics": [
    {"type": "alliance", "subscription_id": 77, "id": "chat.alliance.a9", "name": "Fern", "topic_members": ["u1"]}
  ]}}})";

// Joins real social, chat and alliance managers over one fake connection. The components of the
// local player are also held here, so tests read the manager's changes directly from them.
class AlliancesManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    connection->User = 18446744073709551615u;  // the whole unsigned range reaches the server as text
    connection->SetJoined(true);
    chat->Connection = connection;
    chat->Social = social;
    chat->Init();
    chat->Register(room);
    room->SetChatManager(chat);
    auto ranks = std::make_shared<DefaultRankManager>();
    factory->Ranks = ranks;
    manager->DataFactory = factory;
    manager->Connection = connection;
    manager->Social = social;
    manager->Chat = chat;
    manager->Ranks = ranks;
    manager->AccessTypes = std::make_shared<DefaultAccessTypeManager>();
    // The collaborators are assigned before Init because it uses them, for instance to add player
    // element factories to the social manager.
    manager->Init();
    // Records the numeric value of the action, so the numbers in the expected steps depend on the
    // order or values of that enumeration.
    manager->AllianceEvent() += [this](AllianceAction action, const AttrPtr<AttrDic>&) {
      steps.push_back("event " + std::to_string(static_cast<int32_t>(action)));
    };
    room->OnMembersCountChanged() += [this](int32_t) { steps.push_back("chat"); };
    SetLocalPlayer("", {});
  }
  // Replaces the local player and points "basic" and "own" at the new components; pointers copied
  // earlier would go on showing the old player. A non-empty id gives rank 2 and 5 members, an
  // empty one gives 0 for both. It records no step, so tests can call it without clearing the
  // list.
  void SetLocalPlayer(const std::string& allianceId, std::vector<std::string> requests) {
    auto local = std::make_shared<SocialPlayer>();
    auto data = std::make_shared<SocialPlayer::BasicData>("Moss", 12);
    data->Uid = "u-me";
    local->AddComponent(data);
    basic = std::make_shared<AlliancePlayerBasic>();
    basic->Id = allianceId;
    basic->Rank = allianceId.empty() ? 0 : 2;
    local->AddComponent(basic);
    own = std::make_shared<AlliancePlayerPrivate>();
    for (auto& id : requests) own->AddRequest(id);
    own->TotalMembers = allianceId.empty() ? 0 : 5;
    local->AddComponent(own);
    social->SetLocalPlayer(local);
  }
  AlliancesManager::Callback Record() {
    return [this](const std::optional<Error>& error) {
      // The id is read when the callback runs, not when it is made. "callback a9" therefore proves
      // that the player had already joined, and "callback " with nothing after it that the player
      // was outside an alliance.
      steps.push_back(Error::IsNullOrEmpty(error) ? "callback " + basic->Id : "error " + error->Msg);
    };
  }
  // Calls the result handler of the most recent call directly. At least one call with a handler
  // must have been recorded, and a test with several open calls can only answer the newest this
  // way.
  void Succeed(std::string_view reply = "{}") {
    auto& call = connection->Calls.back();
    call.OnResult(std::nullopt, nullptr, Dic(reply));
  }
  // The values 11 and 6 reappear in the join tests, where they must be copied to the player from
  // this summary, because the reply carries only chat data.
  std::shared_ptr<AllianceBasicData> Summary(int32_t accessType) {
    auto alliance = std::make_shared<AllianceBasicData>();
    alliance->Id = "a9";
    alliance->Name = "Fern";
    alliance->Avatar = 6;
    alliance->Members = 11;
    alliance->AccessType = accessType;
    return alliance;
  }

  std::shared_ptr<ChatConnection> connection = std::make_shared<ChatConnection>();
  std::shared_ptr<SocialManager> social = std::make_shared<SocialManager>();
  std::shared_ptr<ChatManager> chat = std::make_shared<ChatManager>();
  std::shared_ptr<ChatRoom<BaseChatMessage>> room = std::make_shared<ChatRoom<BaseChatMessage>>("alliance");
  std::shared_ptr<AllianceDataFactory> factory = std::make_shared<AllianceDataFactory>();
  std::shared_ptr<AlliancesManager> manager = std::make_shared<AlliancesManager>();
  std::shared_ptr<AlliancePlayerBasic> basic;
  std::shared_ptr<AlliancePlayerPrivate> own;
  std::vector<std::string> steps;
};

TEST_F(AlliancesManagerTest, EveryCallSendsItsKeywordArguments) {
  SetLocalPlayer("a1", {});
  auto alliance = std::make_shared<Alliance>();
  alliance->Name = "Moss";
  alliance->Avatar = 3;
  // A separate copy is edited, so the original still holds the old name to compare with. Only the
  // name differs, hence the single property in the edit call.
  auto edited = std::make_shared<Alliance>(*alliance);
  edited->Name = "Moss II";
  JoinExtraData join("map");
  join.Message = "hi";
  // Larger than 4294967296, the number of values 32 bits can hold, so a narrowed timestamp would
  // show up in the text.
  join.Timestamp = 5000000000;
  AlliancesSearch search;
  search.Filter = "mo";
  const std::string user = R"("user_id":"18446744073709551615")";
  // Pairs each operation with its procedure and exact arguments. The operations are stored as
  // functions so that they run one at a time inside the loop, where the number of calls can be
  // checked around each.
  struct Case {
    std::function<void()> send;
    const char* procedure;
    std::string kwargs;
  } cases[] = {
      {[&] { manager->LoadAllianceInfo("a7", nullptr); }, "alliance.info",
       "{" + user + R"(,"alliance_id":"a7"})"},
      {[&] { manager->LoadRanking(Dic(R"({"page": 2})"), nullptr); }, "alliance.ranking",
       R"({"page":2,"alliance_id":"a1",)" + user + "}"},
      {[&] { manager->LoadSearch(search, nullptr); }, "alliance.search",
       R"({"filter_name":"mo",)" + user + "}"},
      {[&] { manager->CreateAlliance(alliance, nullptr); }, "alliance.create",
       R"({"name":"Moss","description":"","welcome_message":"","minimum_score":0,"type":0,"avatar":3,)" +
           user + "}"},
      {[&] { manager->EditAlliance(alliance, edited, nullptr); }, "alliance.edit",
       "{" + user + R"(,"properties":{"name":"Moss II"}})"},
      {[&] { manager->JoinPublicAlliance(Summary(0), nullptr, join); }, "alliance.join",
       "{" + user + R"(,"alliance_id":"a9","timestamp":5000000000,"origin":"map","message":"hi"})"},
      {[&] { manager->JoinPrivateAlliance(Summary(1), nullptr, join); }, "alliance.request.join",
       "{" + user + R"(,"alliance_id":"a9","timestamp":5000000000,"origin":"map","message":"hi"})"},
      {[&] { manager->LeaveAlliance(nullptr, true); }, "alliance.member.leave",
       "{" + user + R"(,"alliance_id":"a1"})"},
      {[&] { manager->AcceptCandidate("u5", nullptr); }, "alliance.member.accept",
       "{" + user + R"(,"new_member_id":"u5"})"},
      {[&] { manager->DeclineCandidate("u5", nullptr); }, "alliance.member.decline",
       "{" + user + R"(,"denied_user_id":"u5"})"},
      {[&] { manager->KickMember("u5", nullptr); }, "alliance.member.kickoff",
       "{" + user + R"(,"kicked_user_id":"u5","alliance_id":"a1"})"},
      {[&] { manager->PromoteMember("u5", 1, nullptr); }, "alliance.member.promote",
       "{" + user + R"(,"promoted_user_id":"u5","new_role":1})"},
      {[&] { manager->SendNotificationAck(109, "n1"); }, "notification.received",
       "{" + user + R"(,"type":109,"notification_id":"n1"})"},
  };
  // Nothing is answered in this loop, so the local player stays in "a1" even after the join and
  // leave calls. The later rows rely on that: the kick still sends "alliance_id":"a1".
  for (const auto& c : cases) {
    // Counting before and after catches an operation that sends nothing, which would otherwise be
    // compared with the previous row's call, as well as one that sends twice.
    const size_t before = connection->Calls.size();
    c.send();
    ASSERT_EQ(connection->Calls.size(), before + 1) << c.procedure;
    const auto& call = connection->Calls.back();
    EXPECT_EQ(call.Procedure, c.procedure);
    EXPECT_EQ(call.Args->Count(), 0) << c.procedure;
    const std::string sent = Json(call.KwArgs);
    EXPECT_EQ(sent, c.kwargs) << c.procedure;
  }
  // Outside an alliance, a ranking without extra data sends only the user.
  SetLocalPlayer("", {});
  // The player has no alliance now, so "alliance_id" is left out rather than sent empty.
  manager->LoadRanking(nullptr, nullptr);
  EXPECT_EQ(Json(connection->Calls.back().KwArgs), "{" + user + "}");
  // An unchanged edit sends empty properties; an origin never given goes as null.
  manager->EditAlliance(alliance, alliance, nullptr);
  EXPECT_EQ(Json(connection->Calls.back().KwArgs), "{" + user + R"(,"properties":{}})");
  manager->JoinPublicAlliance(Summary(0), nullptr, JoinExtraData());
  EXPECT_NE(Json(connection->Calls.back().KwArgs).find(R"("origin":null)"), std::string::npos);
}

TEST_F(AlliancesManagerTest, SuccessRunsStateThenChatThenCallbackThenEvent) {
  // A waiting request to another alliance, there to show that joining empties the queue.
  own->AddRequest("a3");
  JoinExtraData join;
  join.Timestamp = 5000000000;
  manager->JoinPublicAlliance(Summary(0), Record(), join);
  Succeed(AllianceChat);
  // The chat room changes before the callback, and the event comes last, so listeners of either
  // find the player and the room already up to date.
  EXPECT_EQ(steps, (std::vector<std::string>{"chat", "callback a9", "event 2"}));
  EXPECT_EQ(basic->Name, "Fern");
  EXPECT_EQ(basic->Avatar, 6);
  EXPECT_EQ(basic->Rank, 2);
  // The count is taken from the summary as it stands; the joining player is not added to the 11.
  EXPECT_EQ(own->TotalMembers, 11);
  EXPECT_EQ(own->JoinTimestamp, 5000000000);
  EXPECT_TRUE(own->GetRequests().empty());
  EXPECT_TRUE(room->Subscribed());

  steps.clear();
  // The first half left the player in "a9", so creation starts from a fresh player outside any
  // alliance, again with a request to clear.
  SetLocalPlayer("", {"a3"});
  auto alliance = std::make_shared<Alliance>();
  alliance->Name = "Moss";
  manager->CreateAlliance(alliance, Record());
  // "alliance_id" wins over "id" when both are present; the last reply of this test has only "id",
  // which is then used. This reply brings no services, so no chat step appears.
  Succeed(R"({"result": {"alliance_id": "a5", "id": "wrong"}})");
  EXPECT_EQ(steps, (std::vector<std::string>{"callback a5", "event 0"}));
  // A founder gets rank 0 and a member count of 1, while the player who joined above got rank 2.
  EXPECT_EQ(basic->Rank, 0);
  EXPECT_EQ(own->TotalMembers, 1);
  EXPECT_GT(own->JoinTimestamp, 0);
  EXPECT_TRUE(own->GetRequests().empty());
  manager->CreateAlliance(alliance, nullptr);
  Succeed(R"({"result": {"id": "a6"}})");
  EXPECT_EQ(basic->Id, "a6");
}

TEST_F(AlliancesManagerTest, AnErrorOnlyReachesTheCallback) {
  // Starts with an alliance, a member count and a request, so that any change made before the
  // server agrees would be seen after the loop.
  SetLocalPlayer("a1", {"a3"});
  struct Case {
    const char* name;
    std::function<void()> send;
  } cases[] = {
      {"join", [&] { manager->JoinPublicAlliance(Summary(0), Record(), JoinExtraData()); }},
      {"apply", [&] { manager->JoinPrivateAlliance(Summary(1), Record(), JoinExtraData()); }},
      {"leave", [&] { manager->LeaveAlliance(Record(), true); }},
      {"kick", [&] { manager->KickMember("u5", Record()); }},
      {"decline", [&] { manager->DeclineCandidate("u5", Record()); }},
  };
  for (const auto& c : cases) {
    steps.clear();
    c.send();
    // Answers the call just sent. The steps must hold the error alone, with no event and no chat
    // change.
    connection->Answer(connection->Calls.size() - 1, Error(500, "refused"));
    EXPECT_EQ(steps, std::vector<std::string>{"error refused"}) << c.name;
  }
  EXPECT_EQ(basic->Id, "a1");
  EXPECT_EQ(own->TotalMembers, 5);
  EXPECT_EQ(own->GetRequests().size(), 1u);
  // Declining passes a success on as it came, with no event.
  steps.clear();
  manager->DeclineCandidate("u5", Record());
  Succeed();
  EXPECT_EQ(steps, std::vector<std::string>{"callback a1"});
}

TEST_F(AlliancesManagerTest, JoinAllianceChoosesByAccessType) {
  // Types 0 and 1 lead to a call; 2 and 7 are refused locally. The refusals look the same to the
  // callback, but the unknown type 7 is also logged as an error, while 2 is an expected answer.
  struct Case {
    int32_t accessType;
    const char* procedure;
    size_t errors;
  } cases[] = {{0, "alliance.join", 0}, {1, "alliance.request.join", 0}, {2, nullptr, 0}, {7, nullptr, 1}};
  for (const auto& c : cases) {
    ScopedLog log;
    steps.clear();
    const size_t before = connection->Calls.size();
    manager->JoinAlliance(Summary(c.accessType), Record(), JoinExtraData());
    if (c.procedure) {
      ASSERT_EQ(connection->Calls.size(), before + 1);
      EXPECT_EQ(connection->Calls.back().Procedure, c.procedure);
      EXPECT_TRUE(steps.empty());
    } else {
      EXPECT_EQ(connection->Calls.size(), before) << c.accessType;
      EXPECT_EQ(steps, std::vector<std::string>{"error Cannot join the alliance"}) << c.accessType;
      // Repeats the refusal without a callback, which must be accepted quietly.
      manager->JoinAlliance(Summary(c.accessType), nullptr, JoinExtraData());
    }
    // A refused type was tried twice, so its errors double: 1 * 2 = 2 for type 7 and 0 * 2 = 0 for
    // type 2.
    EXPECT_EQ(log->Errors.size(), c.errors * (c.procedure ? 1 : 2)) << c.accessType;
  }
}

TEST_F(AlliancesManagerTest, AnApplicationQueuesAndTheAcceptanceJoins) {
  manager->JoinPrivateAlliance(Summary(1), Record(), JoinExtraData());
  Succeed();
  // The empty id after "callback" shows that applying does not make the player a member; only the
  // request is stored.
  EXPECT_EQ(steps, (std::vector<std::string>{"callback ", "event 1"}));
  EXPECT_EQ(own->GetRequests().back(), "a9");
  EXPECT_FALSE(basic->IsInAlliance());
  steps.clear();
  // The acceptance uses names of its own, such as "alliance_symbol" for the avatar, and carries no
  // role, so rank 2 below does not come from it.
  auto accepted =
      Dic(R"({"alliance_id": "a9", "alliance_name": "Fern", "alliance_symbol": 6, "total_members": 12,
      "join_ts": 4102444800, "services": {"chat": {"topics": [{"type": "alliance", "subscription_id": 3,
      "id": "chat.alliance.a9"}]}}})");
  connection->Notify(1, accepted);
  // No callback runs here: the one given to the application was used up by its reply, and the
  // acceptance arrives later as a notification.
  EXPECT_EQ(steps, (std::vector<std::string>{"chat", "event 3"}));
  EXPECT_EQ(basic->Id, "a9");
  EXPECT_EQ(basic->Avatar, 6);
  EXPECT_EQ(basic->Rank, 2);
  EXPECT_EQ(own->TotalMembers, 12);
  EXPECT_EQ(own->JoinTimestamp, 4102444800);  // after 2038
  EXPECT_TRUE(own->GetRequests().empty());
  EXPECT_TRUE(room->Subscribed());
}

TEST_F(AlliancesManagerTest, LeavingClearsTheAllianceAndItsChat) {
  SetLocalPlayer("a1", {"a3"});
  // Subscribes the room first, as otherwise the check that leaving ends the subscription would
  // pass without testing anything. The chat step this causes is then cleared.
  chat->ProcessChatServices(Dic(AllianceChat)->Get("services")->AsDic());
  steps.clear();
  manager->LeaveAlliance(Record(), false);
  Succeed();
  // The player is cleared and event 15 raised before the callback, which already sees an empty id.
  // With false as the flag there is no event 4; the second call passes true and gets it last.
  EXPECT_EQ(steps, (std::vector<std::string>{"event 15", "callback "}));
  EXPECT_FALSE(basic->IsInAlliance());
  EXPECT_EQ(own->TotalMembers, 0);
  // Leaving resets the membership but keeps the queued request, unlike joining or creating, which
  // empty the queue.
  EXPECT_EQ(own->GetRequests().size(), 1u);
  EXPECT_FALSE(room->Subscribed());
  steps.clear();
  manager->LeaveAlliance(nullptr, true);
  Succeed();
  EXPECT_EQ(steps, (std::vector<std::string>{"event 15", "event 4"}));
}

TEST_F(AlliancesManagerTest, WithoutAChatManagerServicesAreIgnored) {
  // Removed after Init, so the reply's services have nowhere to go. The join must still finish
  // with its callback and event.
  manager->Chat = nullptr;
  manager->JoinPublicAlliance(Summary(0), Record(), JoinExtraData());
  Succeed(AllianceChat);
  EXPECT_EQ(steps, (std::vector<std::string>{"callback a9", "event 2"}));
  EXPECT_TRUE(connection->Autosubscriptions.empty());
  manager->LeaveAlliance(nullptr, false);
  Succeed();
  // The leave above and this kick also reach the chat clean-up; they have no expectations because
  // getting through without a crash is the check.
  connection->Notify(2, Dic("{}"));
}

TEST_F(AlliancesManagerTest, LiveAndPendingNotifications) {
  SetLocalPlayer("a1", {});
  // The role moves from 2 to 1, and the notification is acknowledged with its own type and id.
  connection->Notify(109, Dic(R"({"new_role": 1, "notification_id": "abc"})"));
  EXPECT_EQ(steps, std::vector<std::string>{"event 7"});
  EXPECT_EQ(basic->Rank, 1);
  ASSERT_EQ(connection->Calls.size(), 1u);
  EXPECT_EQ(connection->Calls[0].Procedure, "notification.received");
  EXPECT_EQ(connection->Calls[0].KwArgs->GetValue("type")->ToInt(), 109);
  EXPECT_EQ(connection->Calls[0].KwArgs->GetValue("notification_id")->ToValue<std::string>(), "abc");

  // Compares a notification received live with the same one delivered as pending. Types 110, 106
  // and 111 raise their event both ways, while the other rows stay silent when pending. An empty
  // list means that no event is expected.
  struct Case {
    int32_t type;
    const char* json;
    std::vector<std::string> live;
    std::vector<std::string> pending;
  } cases[] = {
      {110, R"({"new_role": 0, "notification_id": "n2"})", {"event 7"}, {"event 7"}},
      {106, "{}", {"event 11"}, {"event 11"}},
      {111, "{}", {"event 11"}, {"event 11"}},
      {3, R"({"new_role": 1})", {"event 6"}, {}},
      {4, "{}", {"event 12"}, {}},
      {101, "{}", {"event 8"}, {}},
      {102, "{}", {"event 8"}, {}},
      {103, "{}", {"event 10"}, {}},
      {104, "{}", {"event 9"}, {}},
      {1, R"({"alliance_id": "a2"})", {"event 3"}, {}},
      {105, R"({"properties": {"avatar": 9}})", {"event 5"}, {}},
      {107, "{}", {}, {}},
      {108, "{}", {}, {}},
  };
  for (const auto& c : cases) {
    steps.clear();
    // The pending form goes first, so an event wrongly raised for it is not hidden by the live
    // one. The list is cleared between the two.
    connection->OnPendingNotification().Raise(c.type, "notification", Dic(c.json));
    EXPECT_EQ(steps, c.pending) << "pending " << c.type;
    steps.clear();
    connection->Notify(c.type, Dic(c.json));
    EXPECT_EQ(steps, c.live) << "live " << c.type;
  }
  EXPECT_EQ(basic->Avatar, 9);
  EXPECT_EQ(connection->Calls.size(), 3u);  // 109 live, 110 pending and live

  // Joined and left: no net change; a kick clears first.
  own->TotalMembers = 4;
  // The rows above also included membership notifications, so the total is set to a known 4 before
  // this pair.
  connection->Notify(101, Dic("{}"));
  connection->Notify(104, Dic("{}"));
  EXPECT_EQ(own->TotalMembers, 4);
  steps.clear();
  // A kick may come without any data, and it raises the clearing event 15 before its own event 13.
  connection->Notify(2, nullptr);
  EXPECT_EQ(steps, (std::vector<std::string>{"event 15", "event 13"}));
  EXPECT_FALSE(basic->IsInAlliance());
}

TEST_F(AlliancesManagerTest, WithoutALocalPlayerNotificationsLogAndAreIgnored) {
  social->SetLocalPlayer(nullptr);
  // The same payload goes to all ten types, and each must log exactly one error and raise nothing.
  for (int32_t type : {1, 2, 3, 101, 102, 103, 104, 105, 109, 110}) {
    ScopedLog log;
    steps.clear();
    connection->Notify(type, Dic(R"({"new_role": 1, "notification_id": "n"})"));
    EXPECT_TRUE(steps.empty()) << type;
    EXPECT_EQ(log->Errors.size(), 1u) << type;
  }
  // The acknowledgements still go.
  ASSERT_EQ(connection->Calls.size(), 2u);
  // Although every payload carried an id, only 109 and 110 were acknowledged, so the type decides
  // and not the presence of "notification_id".
  EXPECT_EQ(connection->Calls[1].KwArgs->GetValue("type")->ToInt(), 110);
  // Type 4 does not need the local player, so its event is still raised.
  connection->Notify(4, Dic("{}"));
  EXPECT_EQ(steps, std::vector<std::string>{"event 12"});
}

TEST_F(AlliancesManagerTest, InitAddsTheElementFactoriesAndTheLoadedPlayerTakesTheLimit) {
  ASSERT_EQ(social->PlayerFactory()->Factories().size(), 5u);
  // The fixture never gives the data factory a player factory, so this equality shows that Init
  // supplied the social manager's own. Members of an alliance and the local player are thus parsed
  // alike.
  EXPECT_EQ(factory->PlayerFactory(), social->PlayerFactory());
  // Set before the player is loaded, because the limit is handed to the private data at that
  // moment: MaxRequests becomes 3.
  manager->MaxPendingJoinRequests = 3;
  // Loading from server data raises event 14, which assigning a ready-made player in the fixture
  // does not.
  social->SetLocalPlayerData(
      Dic(R"({"id": "u-me", "alliance": {"id": "a1", "role": 1, "total_members": 4}})"));
  EXPECT_EQ(steps, std::vector<std::string>{"event 14"});
  ASSERT_TRUE(manager->GetLocalPrivateData());
  EXPECT_EQ(manager->GetLocalPrivateData()->MaxRequests, 3);
  EXPECT_EQ(manager->GetLocalBasicData()->Id, "a1");
  // After disposal the manager must no longer react: type 4, which gives event 12 elsewhere in
  // these tests, leaves the steps empty.
  manager->Dispose();
  steps.clear();
  connection->Notify(4, Dic("{}"));
  EXPECT_TRUE(steps.empty());
}

}  // namespace
