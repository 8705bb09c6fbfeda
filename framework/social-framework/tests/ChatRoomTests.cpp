/*
 * Checks how a chat room turns notifications and histories into messages, keeps its list and
 * member set, and publishes what the local player sends. Some tests call the message factory
 * directly and look at the parsed result; others go through AddNotificationMessage or
 * ParseInitialInfo and watch the list and its events. The sending tests then play the server: they
 * take the completion handler the fake connection recorded and call it with success or an error.
 */
#include <gtest/gtest.h>

#include "framework/social-framework/AlliancePlayerBasic.hpp"
#include "framework/social-framework/ChatManager.hpp"
#include "framework/social-framework/ChatRoom.hpp"
#include "framework/social-framework/DefaultRankManager.hpp"
#include "framework/social-framework/tests/ChatTestSupport.hpp"

using namespace Lanternfold::Social;
using namespace Lanternfold::Social::ChatTest;
using Lanternfold::Attributes::AttrDic;
using Lanternfold::Base::Error;

namespace {

// The placeholder order matters: for a kick, argument 0 is the kicked player and argument 1 the
// admin, so "{1} kicked {0}" gives "Ash kicked Fern". For an acceptance, argument 0 is the one who
// accepted.
std::shared_ptr<Lanternfold::Locale::Localization> English() {
  auto english = std::make_shared<Lanternfold::Locale::Localization>();
  english->Set("socialFramework.ChatPlayerJoined", "{0} joined");
  english->Set("socialFramework.ChatPlayerLeft", "{0} left");
  english->Set("socialFramework.ChatPlayerKicked", "{1} kicked {0}");
  english->Set("socialFramework.ChatAcceptedPlayer", "{0} accepted {1}");
  english->Set("socialFramework.ChatJoinRequest", "Someone asks to join");
  english->Set("socialFramework.ChatPlayerPromoted", "{0}: {1} -> {2}");
  english->Set("socialFramework.ChatWarning", "Be kind");
  english->Set("socialFramework.AlliancesColead", "Co-lead");
  english->Set("socialFramework.AlliancesSoldier", "Member");
  return english;
}

// The inner object of a text message, to be wrapped in "message_info". Its time does not fit a
// signed 32-bit number, and it has no "id", which is why the parsed uuid is empty.
constexpr const char* FullText =
    R"({"uid": "u7", "uname": "Fern", "ts": 4102444800, "msg": "hello", "lvl": 9, "ally_name": "Moss",
        "ally_id": "a1", "ally_avatar": 3, "ally_role": 2})";

class ChatRoomTest : public ::testing::Test {
 protected:
  // The connection is left unjoined, so a test that expects publications has to join first.
  void SetUp() override {
    room->SetLocalization(English());
    room->SetRankManager(std::make_shared<DefaultRankManager>());
    manager->Connection = connection;
    manager->Social = social;
    manager->Init();
    manager->Register(room);
    room->SetChatManager(manager);
  }
  std::shared_ptr<ChatRoom<BaseChatMessage>> room = std::make_shared<ChatRoom<BaseChatMessage>>("alliance");
  std::shared_ptr<ChatConnection> connection = std::make_shared<ChatConnection>();
  std::shared_ptr<SocialManager> social = std::make_shared<SocialManager>();
  std::shared_ptr<ChatManager> manager = std::make_shared<ChatManager>();

  // Only runs the factory: the result is returned and not added to the room's list. The text must
  // be a JSON object, since it is dereferenced at once.
  std::vector<std::shared_ptr<BaseChatMessage>> Parse(int32_t type, std::string_view json) {
    return room->MessageFactory().Parse(type, *Dic(json));
  }
};

TEST_F(ChatRoomTest, TextMessageNeedsItsParentAndEveryMandatoryField) {
  auto parsed = Parse(100, std::string(R"({"type": 100, "message_info": )") + FullText + "}");
  ASSERT_EQ(parsed.size(), 1u);
  const BaseChatMessage& m = *parsed[0];
  EXPECT_EQ(m.Text(), "hello");
  EXPECT_EQ(m.Type(), 100);
  EXPECT_EQ(m.Timestamp(), 4102444800);
  EXPECT_FALSE(m.IsWarning());
  EXPECT_EQ(m.Uuid(), "");
  ASSERT_TRUE(m.MessageData());
  EXPECT_EQ(m.MessageData()->PlayerId, "u7");
  EXPECT_EQ(m.MessageData()->PlayerName, "Fern");
  EXPECT_EQ(m.MessageData()->PlayerLevel, 9);
  EXPECT_EQ(m.MessageData()->AllianceName, "Moss");
  EXPECT_EQ(m.MessageData()->AllianceId, "a1");
  EXPECT_EQ(m.MessageData()->AllianceAvatarId, 3);
  EXPECT_EQ(m.MessageData()->RankInAlliance, 2);

  // The parent is first absent, then a text instead of an object; after that "ally_id" is first
  // absent, then null. A null field counts as missing. Each payload gives no message and one
  // logged error.
  struct Case {
    const char* json;
    const char* error;
  } cases[] = {
      {R"({"type": 100})", "Received chat message of text type does not contain the main parent"},
      {R"({"message_info": "text"})", "Received chat message of text type does not contain the main parent"},
      {R"({"message_info": {"uid": "u7", "uname": "Fern", "ts": 1, "msg": "hi", "lvl": 9, "ally_name": "",
           "ally_avatar": 3, "ally_role": 2}})",
       "Received chat message of text type does not contain all the mandatory fields"},
      {R"({"message_info": {"uid": "u7", "uname": "Fern", "ts": 1, "msg": "hi", "lvl": 9, "ally_name": "",
           "ally_id": null, "ally_avatar": 3, "ally_role": 2}})",
       "Received chat message of text type does not contain all the mandatory fields"},
  };
  for (const auto& c : cases) {
    // A new collector for each case, so the error count starts from zero every time.
    ScopedLog log;
    EXPECT_TRUE(Parse(100, c.json).empty()) << c.json;
    ASSERT_EQ(log->Errors.size(), 1u) << c.json;
    EXPECT_EQ(log->Errors[0], std::string("[SocialFramework] ") + c.error);
  }
}

TEST_F(ChatRoomTest, WarningCodesMakeTheirLocalisedTexts) {
  // In requestPlayer, nullptr means that the join data is not checked, while an empty text means
  // that the data must be there with an empty id. A kick without an admin still makes a message:
  // the missing name is filled in as nothing, which leaves " kicked Fern" with its leading space.
  struct Case {
    int32_t type;
    const char* json;
    const char* text;
    const char* requestPlayer;
  } cases[] = {
      {101, R"({"user_name": "Ash", "accepted_user_name": "Fern", "user_id": "u7", "ts": 5})",
       "Ash accepted Fern", "u7"},
      {102, R"({"user_name": "Fern", "ts": 5})", "Fern joined", nullptr},
      {103, R"({"kicked_user_name": "Fern", "ts": 5})", " kicked Fern", nullptr},
      {103, R"({"kicked_user_name": "Fern", "admin_user_name": "Ash", "ts": 5})", "Ash kicked Fern", nullptr},
      {104, R"({"user_name": "Fern", "ts": 5})", "Fern left", nullptr},
      {4, R"({"ts": 5})", "Someone asks to join", ""},
      {4, R"({"user_id": "u9", "ts": 5})", "Someone asks to join", "u9"},
  };
  for (const auto& c : cases) {
    ScopedLog log;
    auto parsed = Parse(c.type, c.json);
    ASSERT_EQ(parsed.size(), 1u) << c.json;
    EXPECT_TRUE(parsed[0]->IsWarning());
    EXPECT_EQ(parsed[0]->Type(), c.type);
    EXPECT_EQ(parsed[0]->Text(), c.text);
    EXPECT_EQ(parsed[0]->Timestamp(), 5);
    // Warnings have no sender, so code that reads the message data has to check for null first.
    EXPECT_FALSE(parsed[0]->MessageData());
    if (c.requestPlayer) {
      ASSERT_TRUE(parsed[0]->RequestJoinData()) << c.json;
      EXPECT_EQ(parsed[0]->RequestJoinData()->PlayerId, c.requestPlayer);
    }
    EXPECT_TRUE(log->Errors.empty()) << c.json;
  }
}

TEST_F(ChatRoomTest, RankChangesWithoutAKeyOrWithAnInvalidRankGiveNothing) {
  // Both ranks are turned into localized names for the text, while the promotion data keeps the
  // raw numbers 2 and 1.
  auto promoted = Parse(106, R"({"user_name": "Fern", "old_role": 2, "new_role": 1, "ts": 5})");
  ASSERT_EQ(promoted.size(), 1u);
  EXPECT_EQ(promoted[0]->Text(), "Fern: Member -> Co-lead");
  ASSERT_TRUE(promoted[0]->MemberPromotionData());
  EXPECT_EQ(promoted[0]->MemberPromotionData()->PlayerName, "Fern");
  EXPECT_EQ(promoted[0]->MemberPromotionData()->OldRank, 2);
  EXPECT_EQ(promoted[0]->MemberPromotionData()->NewRank, 1);

  // Equal ranks are valid but have nothing to announce, so they are dropped silently. A rank out
  // of range, such as 9 or -4, or a missing one logs one error.
  struct Case {
    const char* json;
    size_t errors;
  } cases[] = {
      {R"({"user_name": "Fern", "old_role": 1, "new_role": 1})", 0},  // no message key for equal ranks
      {R"({"user_name": "Fern", "old_role": 2, "new_role": 9})", 1},
      {R"({"user_name": "Fern", "old_role": -4, "new_role": 1})", 1},
      {R"({"user_name": "Fern", "old_role": 2})", 1},
  };
  for (const auto& c : cases) {
    ScopedLog log;
    EXPECT_TRUE(Parse(106, c.json).empty()) << c.json;
    EXPECT_EQ(log->Errors.size(), c.errors) << c.json;
    // Runs the same payload through the room's own entry point, after the error count is checked,
    // because parsing it again may log again. No case may leave a message in the list.
    room->AddNotificationMessage(106, *Dic(c.json));
  }
  EXPECT_EQ(room->Messages().Count(), 0);
}

TEST_F(ChatRoomTest, IgnoredFilteredAndUnknownCodes) {
  // These codes give no message and are not treated as unknown, which matters once a hook is set.
  for (int32_t code : {1, 2, 3, 105, 109, 110, 307, 308})
    EXPECT_TRUE(Parse(code, R"({"user_name": "x"})").empty());
  EXPECT_TRUE(Parse(5, R"({"a": 1})").empty());
  // The hook receives the whole payload and returns the finished messages. Code 5 gave nothing
  // before it was set and gives "custom" after.
  room->SetParseUnknownNotifications([&](const AttrDic& payload) {
    auto m = room->MessageFactory().CreateWarning(5, payload.GetValue("a")->ToValue<std::string>());
    return std::vector<std::shared_ptr<BaseChatMessage>>{m};
  });
  auto unknown = Parse(5, R"({"a": "custom"})");
  ASSERT_EQ(unknown.size(), 1u);
  EXPECT_EQ(unknown[0]->Text(), "custom");
  // The hook does not take the ignored codes.
  EXPECT_TRUE(Parse(109, R"({"a": "custom"})").empty());

  // Replaces the whole set through the returned reference. Filtering is by type and comes before
  // any message is made, so even a complete text message is dropped.
  room->FilteredMessageTypes() = {100, 102, 99};
  EXPECT_TRUE(Parse(100, std::string(R"({"message_info": )") + FullText + "}").empty());
  EXPECT_TRUE(Parse(102, R"({"user_name": "Fern"})").empty());
  // Sent once before and once after joining, so the empty publication list cannot be explained by
  // the missing connection alone.
  room->SendDebugMessage("debug");
  connection->SetJoined(true);
  room->SendDebugMessage("debug");
  EXPECT_TRUE(connection->Publications.empty());
  // A filtered 99 takes the closing warning away from the history.
  room->ParseInitialInfo(*Dic(R"({"history": [{"type": 104, "user_name": "Fern"}]})"));
  // Only the departure remains. Without the filter the list would hold 2 messages.
  ASSERT_EQ(room->Messages().Count(), 1);
  EXPECT_EQ(room->Messages().GetMessage(0)->Type(), 104);
}

// The three handlers write to one list, so the test sees the order of the events as well as their
// number.
TEST_F(ChatRoomTest, AHistoryReplacesTheListWithoutAddedEvents) {
  std::vector<std::string> events;
  auto& list = room->Messages();
  list.OnMessagesCleared() += [&] { events.push_back("cleared"); };
  list.OnHistoryAdded() += [&] { events.push_back("history"); };
  list.OnMessageAdded() += [&](int32_t i) { events.push_back("added " + std::to_string(i)); };
  room->AddNotificationMessage(102, *Dic(R"({"user_name": "Old"})"));
  ASSERT_EQ(events, std::vector<std::string>{"added 0"});
  events.clear();

  room->ParseInitialInfo(*Dic(std::string(R"({"id": "topic.a1", "name": "Moss", "history": [
      {"type": 102, "user_name": "Fern", "ts": 1}, {"type": 100, "message_info": )") +
                              FullText + R"(}, {"type": 104, "user_name": "Ash", "ts": 3}]})"));
  // The old message is cleared first, then the whole history is announced by one event. A listener
  // that only follows added messages would miss these four.
  EXPECT_EQ(events, (std::vector<std::string>{"cleared", "history"}));
  // Three messages from the history plus the closing warning of type 99.
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list.GetMessage(0)->Text(), "Fern joined");
  EXPECT_EQ(list.GetMessage(1)->Text(), "hello");
  EXPECT_EQ(list.GetMessage(2)->Text(), "Ash left");
  EXPECT_EQ(list.GetMessage(3)->Type(), 99);
  EXPECT_EQ(list.GetMessage(3)->Text(), "Be kind");
  EXPECT_TRUE(list.GetMessage(3)->IsWarning());
  EXPECT_EQ(room->Id(), "topic.a1");
  EXPECT_EQ(room->Name(), "Moss");
}

TEST_F(ChatRoomTest, InvalidIndexesLogAndTheWrongClassIsRefused) {
  room->AddNotificationMessage(102, *Dic(R"({"user_name": "Fern"})"));
  {
    ScopedLog log;
    // A bad index is logged with the current count, and reading there gives null, so callers must
    // check the result.
    EXPECT_EQ(room->Messages().GetMessage(3), nullptr);
    room->Messages().Edit(-1, [](Lanternfold::Social::IChatMessage& m) { m.SetText("changed"); });
    ASSERT_EQ(log->Errors.size(), 2u);
    EXPECT_EQ(log->Errors[0], "[SocialFramework] Invalid index 3 of 1 while accessing a BaseChatMessage");
    EXPECT_EQ(log->Errors[1], "[SocialFramework] Invalid index -1 of 1 while editing a BaseChatMessage");
  }
  // Derived from the base message, so a plain BaseChatMessage is not an Other and a list of Other
  // has to refuse it.
  struct Other : Lanternfold::Social::BaseChatMessage {};
  ChatMessageList<Other> others;
  EXPECT_THROW(
      {
        try {
          // The call goes through the interface, which accepts a pointer to any message; the class
          // can then only be checked at run time.
          static_cast<IMessageList&>(others).Add(std::make_shared<BaseChatMessage>());
        } catch (const Engyn::Exception& e) {
          EXPECT_STREQ(e.what(), "Incompatible message type");
          // Rethrown so that EXPECT_THROW still sees the exception after its text has been
          // checked.
          throw;
        }
      },
      Engyn::Exception);
  others.Add(std::make_shared<Other>());
  ScopedLog log;
  // A history of the wrong class is logged instead of thrown, and the count stays at 1.
  others.SetHistory(std::vector<IMessageList::MessagePtr>{std::make_shared<BaseChatMessage>()});
  EXPECT_EQ(others.Count(), 1);
  ASSERT_EQ(log->Errors.size(), 1u);
  EXPECT_EQ(log->Errors[0], "[SocialFramework] Incompatible message type");
}

TEST_F(ChatRoomTest, AMessageCapDropsTheOldest) {
  // With room for 2, adding A, B and C drops A. The remaining messages move down, so B is at index
  // 0, and an index kept from earlier may now mean another message.
  room->CustomMessages().SetMaxMessages(2);
  for (const char* name : {"A", "B", "C"})
    room->AddNotificationMessage(102, *Dic(std::string(R"({"user_name": ")") + name + "\"}"));
  ASSERT_EQ(room->Messages().Count(), 2);
  EXPECT_EQ(room->Messages().GetMessage(0)->Text(), "B joined");
}

TEST_F(ChatRoomTest, MemberChecksRaiseConnectedThenDisconnectedThenCount) {
  std::vector<std::string> events;
  room->OnMemberConnected() += [&](const std::string& id) { events.push_back("+" + id); };
  room->OnMemberDisconnected() += [&](const std::string& id) { events.push_back("-" + id); };
  room->OnMembersCountChanged() += [&](int32_t n) { events.push_back("#" + std::to_string(n)); };
  room->ParseInitialInfo(*Dic(R"({"topic_members": ["b", "c"]})"));
  // The first fill raises events of its own, which would mix with those of the change under test.
  events.clear();
  // From {b, c} to {a, b}: a is new, c is gone, and b raises nothing because it is in both. The
  // count comes last, when the set is already up to date.
  room->AddNotificationMessage(308, *Dic(R"({"topic_members": ["a", "b"]})"));
  EXPECT_EQ(events, (std::vector<std::string>{"+a", "-c", "#2"}));
  events.clear();
  // An unchanged list still raises the count event, so that event does not prove a change.
  room->AddNotificationMessage(308, *Dic(R"({"topic_members": ["a", "b"]})"));
  EXPECT_EQ(events, std::vector<std::string>{"#2"});
  events.clear();
  // Info without "topic_members" counts as an empty list, so everybody leaves. Without a "history"
  // key no closing warning is added either, and the message list stays empty.
  room->ParseInitialInfo(*Dic(R"({"id": "t"})"));
  EXPECT_EQ(events, (std::vector<std::string>{"-a", "-b", "#0"}));
  EXPECT_TRUE(room->Members().empty());
  EXPECT_EQ(room->Messages().Count(), 0);
}

// Adds what sending needs to the room fixture: a topic id to publish to and a local player with
// alliance data.
class ChatSendTest : public ChatRoomTest {
 protected:
  void SetUp() override {
    // The base part must run first, since it sets up and registers the room that the next lines
    // fill.
    ChatRoomTest::SetUp();
    // Has no history, so the list is empty and the first message sent gets index 0.
    room->ParseInitialInfo(*Dic(R"({"id": "topic.a1"})"));
    auto local = std::make_shared<SocialPlayer>();
    auto basic = std::make_shared<AlliancePlayerBasic>();
    basic->Id = "a1";
    basic->Name = "Moss";
    basic->Avatar = 4;
    basic->Rank = 1;
    local->AddComponent(basic);
    social->SetLocalPlayer(local);
  }
  std::shared_ptr<BaseChatMessage> Text(const std::string& text) {
    return room->MessageFactory().Create(100, text);
  }
};

TEST_F(ChatSendTest, ASentMessageIsStampedAddedAndClearedOnAcknowledgement) {
  connection->SetJoined(true);
  std::vector<int32_t> edited;
  room->Messages().OnMessageEdited() += [&](int32_t i) { edited.push_back(i); };
  // The test keeps its own pointer to the message it sends and can watch the sending flag change
  // on it.
  auto message = Text("hi all");
  room->SendMessage(message);
  ASSERT_EQ(room->Messages().Count(), 1);
  EXPECT_TRUE(message->IsSending());
  // Sending stamps the message with an id; 36 characters is the length of a UUID written with
  // hyphens.
  EXPECT_EQ(message->Uuid().size(), 36u);
  ASSERT_EQ(connection->Publications.size(), 1u);
  const auto& pub = connection->Publications[0];
  EXPECT_EQ(pub.Topic, "topic.a1");
  EXPECT_EQ(pub.Args->Count(), 0);
  EXPECT_EQ(pub.KwArgs->GetValue("type")->ToInt(), 100);
  auto info = pub.KwArgs->Get("message_info")->AsDic();
  EXPECT_EQ(info->GetValue("id")->ToValue<std::string>(), message->Uuid());
  // The uid, the name and level 12 come from the connection's player data, the "ally_" fields from
  // the local player's alliance component set in the fixture.
  EXPECT_EQ(info->GetValue("uid")->ToValue<std::string>(), "u-me");
  EXPECT_EQ(info->GetValue("uname")->ToValue<std::string>(), "Moss");
  EXPECT_EQ(info->GetValue("lvl")->ToInt(), 12);
  EXPECT_EQ(info->GetValue("msg")->ToValue<std::string>(), "hi all");
  EXPECT_EQ(info->GetValue("ally_id")->ToValue<std::string>(), "a1");
  EXPECT_EQ(info->GetValue("ally_avatar")->ToInt(), 4);
  EXPECT_EQ(info->GetValue("ally_role")->ToInt(), 1);
  ASSERT_TRUE(pub.OnComplete);
  // Plays the server's acknowledgement. Only now is the sending flag cleared, and the edit is
  // announced for index 0 so that a view can redraw that entry.
  pub.OnComplete(std::nullopt, Lanternfold::WAMP::Publisher::Publication(8, "topic.a1"));
  EXPECT_FALSE(message->IsSending());
  EXPECT_EQ(edited, std::vector<int32_t>{0});
}

TEST_F(ChatSendTest, AHistoryArrivingMeanwhileIsLeftAlone) {
  connection->SetJoined(true);
  room->SendMessage(Text("first"));
  room->SendMessage(Text("second"));
  // A copy taken before the history arrives, so the old completion handlers can be called
  // afterwards.
  auto publications = connection->Publications;
  room->ParseInitialInfo(*Dic(R"({"id": "topic.a1", "history": [{"type": 102, "user_name": "Fern"}]})"));
  // Marks the new messages as sending, so a handler that cleared the flag by index alone would be
  // caught.
  for (auto& m : room->CustomMessages().GetCustomMessages()) m->SetIsSending(true);
  ScopedLog log;
  publications[0].OnComplete(std::nullopt, std::nullopt);  // index 0: another message now
  publications[1].OnComplete(std::nullopt, std::nullopt);  // index 1: the closing warning
  EXPECT_TRUE(room->Messages().GetMessage(0)->IsSending());
  EXPECT_TRUE(room->Messages().GetMessage(1)->IsSending());
  EXPECT_TRUE(log->Errors.empty());
  room->Messages().Clear();
  // With the list empty, index 0 no longer exists. That is logged as an invalid edit, whereas a
  // different message at a valid index is skipped silently.
  publications[0].OnComplete(std::nullopt, std::nullopt);
  ASSERT_EQ(log->Errors.size(), 1u);
  EXPECT_EQ(log->Errors[0], "[SocialFramework] Invalid index 0 of 0 while editing a BaseChatMessage");
}

TEST_F(ChatSendTest, FailedPublicationsEndAsSentAndAreReported) {
  std::vector<std::pair<int32_t, int32_t>> failures;
  room->OnMessageSendFailed() += [&](int32_t index, const Error& e) { failures.emplace_back(index, e.Code); };
  ScopedLog log;
  auto offline = Text("offline");
  room->SendMessage(offline);  // not joined: the fake answers 1001 at once
  // A failed message stays in the list and stops being shown as sending; the failure event is the
  // way to learn that it did not go out.
  EXPECT_FALSE(offline->IsSending());
  EXPECT_EQ(room->Messages().Count(), 1);
  EXPECT_EQ(failures, (std::vector<std::pair<int32_t, int32_t>>{{0, 1001}}));

  connection->SetJoined(true);
  auto refused = Text("refused");
  room->SendMessage(refused);
  connection->Publications.back().OnComplete(Error(1006, "not allowed"), std::nullopt);
  EXPECT_FALSE(refused->IsSending());
  // Index 1, because the failed offline message still holds index 0.
  EXPECT_EQ(failures.back(), std::make_pair(1, 1006));
  ASSERT_EQ(log->Errors.size(), 2u);
  EXPECT_NE(log->Errors[1].find("not allowed"), std::string::npos);
}

TEST_F(ChatSendTest, WithoutALocalPlayerTheAllianceIsLeftOut) {
  // Removes the player set by the fixture. The sender's own fields remain, since they come from
  // the connection, while the alliance id becomes empty and the role 0.
  social->SetLocalPlayer(nullptr);
  connection->SetJoined(true);
  room->SendMessage(Text("solo"));
  auto info = connection->Publications.at(0).KwArgs->Get("message_info")->AsDic();
  EXPECT_EQ(info->GetValue("uid")->ToValue<std::string>(), "u-me");
  EXPECT_EQ(info->GetValue("ally_id")->ToValue<std::string>(), "");
  EXPECT_EQ(info->GetValue("ally_role")->ToInt(), 0);
}

}  // namespace
