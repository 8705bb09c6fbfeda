/*
 * Drives a ChatManager and two real rooms over a fake connection and a clock the test can set. A
 * test joins with a services JSON or pushes a notification, then reads the effect from the manager
 * (ban end, reports) and from the rooms (subscription, id, members, messages). Rooms are
 * registered before the join, because a topic without a room gets no subscription. Reports go the
 * other way: a message handed to the manager comes out as a recorded call on the connection.
 */
#include <gtest/gtest.h>

#include "framework/attributes/AttrValue.hpp"
#include "framework/social-framework/ChatManager.hpp"
#include "framework/social-framework/ChatRoom.hpp"
#include "framework/social-framework/tests/ChatTestSupport.hpp"

using namespace Lanternfold::Social;
using namespace Lanternfold::Social::ChatTest;

namespace {

using Room = ChatRoom<BaseChatMessage>;

class ChatManagerTest : public ::testing::Test {
 protected:
  // Connection, Social and Now are assigned before Init. Joining is left to the tests, since
  // several need to act first or to join without services.
  void SetUp() override {
    manager->Connection = connection;
    manager->Social = social;
    // Reads the fixture's field through this, so a test moves the manager's time just by assigning
    // now.
    manager->Now = [this] { return now; };
    manager->Init();
    manager->Register({alliance, global});
    alliance->SetChatManager(manager);
    global->SetChatManager(manager);
  }
  // Until this is called, ReportChatMessage answers "Local player not set" and sends nothing.
  void SetLocalPlayer(const std::string& uid) {
    auto local = std::make_shared<SocialPlayer>();
    auto basic = std::make_shared<SocialPlayer::BasicData>();
    basic->Uid = uid;
    local->AddComponent(basic);
    social->SetLocalPlayer(local);
  }
  // The uuid is derived from the text, so "rude" gives "m-rude" and a test can predict the message
  // id in a report. The sender sits in the message data; a message without that data names nobody
  // to report.
  std::shared_ptr<BaseChatMessage> From(const std::string& uid, const std::string& text) {
    auto message = std::make_shared<BaseChatMessage>();
    message->SetText(text);
    message->SetUuid("m-" + text);
    auto data = std::make_shared<MessageData>();
    data->PlayerId = uid;
    message->SetMessageData(data);
    return message;
  }

  // 500 seconds before the ban end in Services and 10000 seconds after the report listed there.
  int64_t now = 1'900'000'000;
  std::shared_ptr<Room> alliance = std::make_shared<Room>("alliance");
  std::shared_ptr<Room> global = std::make_shared<Room>("global");
  std::shared_ptr<ChatConnection> connection = std::make_shared<ChatConnection>();
  std::shared_ptr<SocialManager> social = std::make_shared<SocialManager>();
  std::shared_ptr<ChatManager> manager = std::make_shared<ChatManager>();
};

// The first subscription id is too large for 32 bits, "trade" has no room in the fixture, and
// "global" has an empty member list and no history.
constexpr const char* Services = R"({"chat": {
    "topics": [
      {"type": "alliance", "subscription_id": 5000000000, "id": "chat.alliance.a1", "name": "Moss",
       "history": [{"type": 102, "user_name": "Fern"}], "topic_members": ["u1", "u2"]},
      {"type": "trade", "subscription_id": 7, "id": "chat.trade", "name": "Trade"},
      {"type": "global", "subscription_id": 8, "id": "chat.global", "name": "All", "topic_members": []}
    ],
    "banEndTimestamp": 1900000500,
    "reports": [{"reported_id": "u1", "ts": 1899990000, "message": {"id": "x", "text": "bad"},
                 "extra_data": {"why": "rude"}}]
  }})";

TEST_F(ChatManagerTest, ServicesSubscribeTheRegisteredRoomsAndFillThem) {
  connection->SetJoined(true, Dic(Services));
  // Three topics are offered but only two have a registered room, so "trade" is passed over.
  ASSERT_EQ(connection->Autosubscriptions.size(), 2u);
  EXPECT_EQ(connection->Autosubscriptions[0].first, "alliance");
  EXPECT_EQ(connection->Autosubscriptions[0].second.Id, 5000000000);
  EXPECT_EQ(connection->Autosubscriptions[0].second.Topic, "chat.alliance.a1");
  EXPECT_EQ(connection->Autosubscriptions[1].first, "global");
  EXPECT_TRUE(alliance->Subscribed());
  EXPECT_TRUE(global->Subscribed());
  EXPECT_EQ(alliance->Id(), "chat.alliance.a1");
  EXPECT_EQ(alliance->MemberCount(), 2);
  EXPECT_EQ(alliance->Messages().Count(), 2);  // the history and the closing warning
  EXPECT_EQ(manager->ChatBanEndTimestamp(), 1900000500);
  ASSERT_EQ(manager->Reports().size(), 1u);
  // The ExtraData part is taken from the object itself, so this check does not depend on how a
  // dictionary is printed.
  EXPECT_EQ(manager->Reports()[0].ToString(),
            "[ChatReport: ReportedUid=u1, Ts=1899990000, MessageId=x, MessageText=bad, ExtraData=" +
                manager->Reports()[0].ExtraData->ToString() + "]");
  EXPECT_TRUE(manager->IsAllianceChat(*alliance));
  EXPECT_FALSE(manager->IsAllianceChat(*global));

  // The same services again (a join reply repeating them): subscriptions replaced, reports kept once,
  // and no ban in them resets it.
  manager->ProcessChatServices(Dic(Services));
  ASSERT_EQ(manager->Reports().size(), 1u);
  // The fake keeps a record of every subscription made: 2 from the join, 2 from the repeat, and 1
  // more from the next services make the 5 checked at the end.
  EXPECT_EQ(connection->Autosubscriptions.size(), 4u);
  manager->ProcessChatServices(Dic(R"({"chat": {"topics": [{"type": "alliance", "subscription_id": 9,
      "id": "chat.alliance.a2"}], "reports": [{"reported_id": "u3", "ts": 1}]}})"));
  EXPECT_EQ(manager->ChatBanEndTimestamp(), 0);
  EXPECT_EQ(alliance->Id(), "chat.alliance.a2");
  EXPECT_TRUE(alliance->Subscribed());
  // A report with new content joins the kept one instead of replacing it: u1 and u3 make 2.
  EXPECT_EQ(manager->Reports().size(), 2u);
  // Services without a "chat" key change neither the reports nor the subscriptions.
  manager->ProcessChatServices(Dic(R"({"other": 1})"));
  EXPECT_EQ(manager->Reports().size(), 2u);
  EXPECT_EQ(connection->Autosubscriptions.size(), 5u);
}

TEST_F(ChatManagerTest, BanNotificationsSetTheBanAndReachTheRoom) {
  connection->SetJoined(true, Dic(Services));
  std::vector<int64_t> bans;
  manager->OnChatBanReceived() += [&](int64_t end) { bans.push_back(end); };
  // Taken after the join, so the history and the closing warning are already counted. The 307 must
  // leave this number alone, and the later 102 must raise it by one.
  const int32_t before = alliance->Messages().Count();
  connection->Notify(307, Dic(R"({"ban_end_time": 1900009999})"), "alliance");
  EXPECT_EQ(bans, std::vector<int64_t>{1900009999});
  EXPECT_EQ(manager->ChatBanEndTimestamp(), 1900009999);
  EXPECT_EQ(alliance->Messages().Count(), before);
  // Routed by topic: a 308 on "global" reaches only that room; a topic without a room is dropped.
  connection->Notify(308, Dic(R"({"topic_members": ["u5"]})"), "global");
  EXPECT_EQ(global->MemberCount(), 1);
  EXPECT_EQ(alliance->MemberCount(), 2);
  connection->Notify(102, Dic(R"({"user_name": "Fern"})"), "trade");
  connection->Notify(102, Dic(R"({"user_name": "Fern"})"), "alliance");
  EXPECT_EQ(alliance->Messages().Count(), before + 1);
  // A null payload reads as ban end 0. The topic here has no room, so a ban is handled whatever
  // topic it comes on.
  connection->Notify(307, nullptr, "notification");
  EXPECT_EQ(manager->ChatBanEndTimestamp(), 0);
}

TEST_F(ChatManagerTest, RegisteringRefusesASecondRoomOfOneType) {
  // The object decides, not only the type: the same room is accepted again, while another room
  // with the type "alliance" throws.
  manager->Register(alliance);  // the same room again does nothing
  EXPECT_EQ(manager->GetRooms().size(), 2u);
  try {
    manager->Register(std::make_shared<Room>("alliance"));
    FAIL() << "no exception";
  } catch (const Engyn::Exception& e) {
    EXPECT_STREQ(e.what(), "A Chat Room is already registered for the topic type alliance");
  }
  connection->SetJoined(true, Dic(Services));
  // A type that no room has is ignored. Removing "alliance" also ends that room's subscription and
  // leaves the one of "global" in place.
  manager->Unregister("none");
  manager->Unregister("alliance");
  EXPECT_EQ(manager->AllianceRoom(), nullptr);
  EXPECT_FALSE(alliance->Subscribed());
  EXPECT_TRUE(global->Subscribed());
  manager->Dispose();
  EXPECT_TRUE(manager->GetRooms().empty());
  // No longer listening.
  connection->Notify(307, Dic(R"({"ban_end_time": 4})"), "global");
  // Still the value from the join. A manager that kept listening would now hold 4.
  EXPECT_EQ(manager->ChatBanEndTimestamp(), 1900000500);
}

TEST_F(ChatManagerTest, ReportsAreSentKeptAndCoolDown) {
  SetLocalPlayer("u-me");
  connection->SetJoined(true);
  // Kept apart because the loop below overwrites now.
  const int64_t t = now;
  auto extra = Dic(R"({"screen": "chat"})");
  EXPECT_TRUE(manager->CanReportUser("u1"));
  EXPECT_EQ(manager->ReportChatMessage(*From("u1", "rude"), extra), std::nullopt);
  ASSERT_EQ(connection->Calls.size(), 1u);
  const auto& call = connection->Calls[0];
  EXPECT_EQ(call.Procedure, "chat.report.user");
  EXPECT_EQ(call.Args->Count(), 0);
  // No result handler is attached, so the report is kept and the cooldown starts on sending,
  // without waiting for an answer.
  EXPECT_FALSE(call.OnResult);
  EXPECT_EQ(call.KwArgs->Keys(),
            (std::vector<std::string>{"reported_id", "ts", "extra_data", "message", "user_id"}));
  EXPECT_EQ(call.KwArgs->GetValue("reported_id")->ToValue<std::string>(), "u1");
  EXPECT_EQ(call.KwArgs->GetValue("ts")->ToLong(), t);
  EXPECT_EQ(call.KwArgs->GetValue("user_id")->ToValue<std::string>(), "u-me");
  auto message = call.KwArgs->Get("message")->AsDic();
  EXPECT_EQ(message->GetValue("id")->ToValue<std::string>(), "m-rude");
  EXPECT_EQ(message->GetValue("text")->ToValue<std::string>(), "rude");
  EXPECT_EQ(call.KwArgs->Get("extra_data")->AsDic()->GetValue("screen")->ToValue<std::string>(), "chat");

  // The cooldown is 86400 seconds from the report, with the end open: at +86399 u1 is still
  // refused, at +86400 allowed. It applies per user id, and ids differ by case, so "U1" is free.
  struct Case {
    int64_t at;
    const char* user;
    bool can;
  } cases[] = {
      {t, "u1", false}, {t + 86399, "u1", false}, {t + 86400, "u1", true}, {t, "u2", true}, {t, "U1", true}};
  for (const auto& c : cases) {
    now = c.at;
    EXPECT_EQ(manager->CanReportUser(c.user), c.can) << c.user << " at +" << c.at - t;
  }
  // Back to the moment of the report, so the permission below can only come from the leave
  // dropping the reports, not from the cooldown running out.
  now = t;
  connection->SetJoined(false);
  EXPECT_TRUE(manager->CanReportUser("u1"));
  EXPECT_TRUE(manager->Reports().empty());
  EXPECT_FALSE(alliance->Subscribed());
}

TEST_F(ChatManagerTest, ReportsNeedALocalPlayerAndASender) {
  connection->SetJoined(true);
  auto error = manager->ReportChatMessage(*From("u1", "rude"), nullptr);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Msg, "Local player not set");
  SetLocalPlayer("u-me");
  // A default message carries no sender data. Neither refusal may leave a call or a kept report,
  // or it would start a cooldown for nothing.
  EXPECT_TRUE(manager->ReportChatMessage(BaseChatMessage(), nullptr));
  EXPECT_TRUE(connection->Calls.empty());
  EXPECT_TRUE(manager->Reports().empty());
}

TEST(ChatReportTest, ParseReadsMissingKeysAsEmpty) {
  // Values of the wrong kind read like missing ones: a text as "message" gives an empty id, and a
  // list as "extra_data" gives an empty dictionary, not null.
  ChatReport empty = ChatReport::Parse(*Dic(R"({"message": "text", "extra_data": [1]})"));
  EXPECT_EQ(empty.ReportedUid, "");
  EXPECT_EQ(empty.Ts, 0);
  EXPECT_EQ(empty.MessageId, "");
  EXPECT_EQ(empty.ExtraData->Count(), 0);
  ChatReport full = ChatReport::Parse(*Dic(R"({"reported_id": "u1", "ts": 5000000000,
      "message": {"id": "m", "text": "t"}, "extra_data": {"k": 1}})"));
  // The time exceeds 32 bits, so the round trip also shows that Serialize and Parse keep it whole.
  ChatReport again = ChatReport::Parse(*full.Serialize());
  EXPECT_EQ(again.ToString(), full.ToString());
  EXPECT_EQ(again.Ts, 5000000000);
}

}  // namespace
