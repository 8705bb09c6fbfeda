/*
 * Drives MessagingSystemManager over a recording connection to check how the message box is
 * filled, changed and given up. A join carries the whole box in its data and replaces the list,
 * while a 600 notification appends a single message. Delete and property requests touch local
 * state only after a successful reply, and only when a callback was passed. Replies are given by
 * the index of the recorded call, so the order of requests within a test decides which one an
 * answer belongs to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/social-framework/AlliancesManager.hpp"
#include "framework/social-framework/DefaultAccessTypeManager.hpp"
#include "framework/social-framework/DefaultRankManager.hpp"
#include "framework/social-framework/MessagingSystemManager.hpp"
#include "framework/social-framework/tests/ChatTestSupport.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Social;
using namespace Lanternfold::Social::ChatTest;
using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::AttrPtr;
using Lanternfold::Base::Error;

namespace {

// The handlers are attached in the constructor, before a test can join, so historic and arrived
// miss nothing the test triggers. Both capture the fixture and must not run after it is gone.
class MessagingTest : public ::testing::Test {
 protected:
  MessagingTest() {
    manager->SetSocialManager(social);
    manager->OnHistoricReceived() += [this] { ++historic; };
    manager->OnNewMessageEvent() +=
        [this](const MessagingSystemManager::MessagePtr& m) { arrived.push_back(m->Id); };
  }
  // Call this before Join when a test needs alliance origins, because messages are read while the
  // join is handled. It works once per manager; a second call throws out of SetAlliancesManager.
  void WithAlliances() {
    auto alliances = std::make_shared<AlliancesManager>();
    alliances->DataFactory = std::make_shared<AllianceDataFactory>();
    alliances->DataFactory->Ranks = std::make_shared<DefaultRankManager>();
    manager->SetAlliancesManager(alliances);
  }
  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (const auto& m : manager->GetMessages()) ids.push_back(m->Id);
    return ids;
  }
  void Join(const std::string& json) { connection->SetJoined(true, Dic(json)); }
  // Appends one entry per reply, so answers shows the order of replies and also reveals a callback
  // that ran twice or not at all.
  MessagingSystemManager::FinishCallback Record() {
    return [this](const std::optional<Error>& error, const AttrPtr<AttrDic>&) {
      answers.push_back(Error::IsNullOrEmpty(error) ? "ok" : error->Msg);
    };
  }

  ScopedLog log;
  std::shared_ptr<ChatConnection> connection = std::make_shared<ChatConnection>();
  std::shared_ptr<SocialManager> social = std::make_shared<SocialManager>();
  // Has to stay below connection: members are initialised in declaration order, and this
  // initialiser passes connection to the manager.
  std::shared_ptr<MessagingSystemManager> manager = std::make_shared<MessagingSystemManager>(connection);
  int historic = 0;
  std::vector<std::string> arrived;
  std::vector<std::string> answers;
};

// Five entries, each for a different reading path: m1 has a repeated property, m2 needs an
// alliances manager, m3 has a payload type without a factory, the bare string is no dictionary,
// and m4 has neither timestamp nor properties. Without alliances m1 and m4 remain; with them m2
// joins in between, in mailbox order.
constexpr const char* Mailbox = R"({"message_system": {"msgs": [
  {"id": "m1", "timestamp": 1700000000, "origin_type": "system", "payload_type": "plain_text",
   "payload_data": {"title": "Hi", "text": "Welcome"}, "properties": ["read", "read", "starred"]},
  {"id": "m2", "origin_type": "alliance", "origin_data": {"id": "a1", "name": "Moss"},
   "payload_type": "plain_text", "payload_data": {}},
  {"id": "m3", "origin_type": "user", "origin_data": {"id": "u7", "name": "Fern", "level": 4},
   "payload_type": "poll", "payload_data": {}},
  "not a message",
  {"id": "m4", "origin_type": "user", "origin_data": {"id": "u7", "name": "Fern", "level": 4},
   "payload_type": "plain_text", "payload_data": {"title": "Yo", "text": "gift"}}
]}})";

TEST_F(MessagingTest, TheJoinReadsTheMailboxLeavingOutWhatNoFactoryReads) {
  EXPECT_FALSE(manager->IsReady());
  Join(Mailbox);
  // No alliances manager: no "alliance" origin; "poll" has no payload factory.
  EXPECT_EQ(Ids(), (std::vector<std::string>{"m1", "m4"}));
  EXPECT_TRUE(manager->IsReady());
  EXPECT_EQ(historic, 1);

  const auto first = manager->GetMessageFromID("m1");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Timestamp, 1700000000);
  EXPECT_TRUE(first->Origin<MessageOriginSystem>());
  EXPECT_FALSE(first->Origin<MessageOriginUser>());
  ASSERT_TRUE(first->Payload<MessagePayloadPlainText>());
  EXPECT_EQ(first->Payload<MessagePayloadPlainText>()->Title, "Hi");
  // The mailbox lists "read" twice, yet it is printed once: properties behave as a set. The text
  // ends with a separator even after the last property.
  EXPECT_EQ(first->ToString(), "Ori: system - Payld: plain_text - Prop: read, starred, ");

  const auto fourth = manager->GetMessageFromID("m4");
  ASSERT_TRUE(fourth && fourth->Origin<MessageOriginUser>());
  EXPECT_EQ(fourth->Origin<MessageOriginUser>()->Player->Uid(), "u7");
  EXPECT_EQ(fourth->Timestamp, 0) << "no timestamp reads 0";
  EXPECT_TRUE(fourth->GetProperties().empty());
  // Serializing gives back the same keys in the same order as the mailbox entry, so a payload
  // survives a round trip.
  EXPECT_EQ(Lanternfold::Attributes::JsonAttrSerializer().SerializeString(fourth->GetPayload()->Serialize()),
            R"({"title":"Yo","text":"gift"})");
  EXPECT_FALSE(manager->GetMessageFromID("m2"));
}

TEST_F(MessagingTest, WithAlliancesTheAllianceOriginIsRead) {
  WithAlliances();
  Join(Mailbox);
  EXPECT_EQ(Ids(), (std::vector<std::string>{"m1", "m2", "m4"}));
  const auto origin = manager->GetMessageFromID("m2")->Origin<MessageOriginAlliance>();
  ASSERT_TRUE(origin && origin->Alliance);
  EXPECT_EQ(origin->Alliance->Name, "Moss");
}

TEST_F(MessagingTest, NotificationsAppendUntilTheNextJoinReplacesTheBox) {
  Join(Mailbox);
  const std::string message = R"({"id": "n1", "origin_type": "system", "payload_type": "plain_text"})";
  // Of the four notifications only this one adds a message. The next has the same body but code
  // 601, the third names an origin without a factory, and the last has no "msg" at all; none of
  // those three raises the new message event either.
  connection->Notify(600, Dic(R"({"type": 600, "msg": )" + message + "}"));
  connection->Notify(601, Dic(R"({"type": 601, "msg": )" + message + "}"));
  connection->Notify(600, Dic(R"({"type": 600, "msg": {"id": "n2", "origin_type": "guild"}})"));
  connection->Notify(600, Dic(R"({"type": 600})"));
  EXPECT_EQ(Ids(), (std::vector<std::string>{"m1", "m4", "n1"}));
  EXPECT_EQ(arrived, (std::vector<std::string>{"n1"}));

  Join(
      R"({"message_system": {"msgs": [{"id": "m9", "origin_type": "system", "payload_type": "plain_text"}]}})");
  EXPECT_EQ(Ids(), (std::vector<std::string>{"m9"}));
  Join("{}");
  EXPECT_TRUE(Ids().empty()) << "no \"message_system\" empties the box";
  EXPECT_TRUE(manager->IsReady());
  // Three joins were made, and the one with empty data counts too, so the event reports that the
  // box was read and not that it holds anything.
  EXPECT_EQ(historic, 3);
  EXPECT_EQ(arrived.size(), 1u);
}

TEST_F(MessagingTest, DeleteAndPropertyChangesApplyLocallyOnlyWithACallback) {
  Join(Mailbox);
  const auto m1 = manager->GetMessageFromID("m1");
  const auto m4 = manager->GetMessageFromID("m4");

  // With a null callback the request is still sent, but no result handler is registered, so the
  // local list and m4 stay as they were. These two requests take call indexes 0 and 1.
  manager->DeleteMessage(m1, nullptr);
  manager->AddMessageProperty("gift", m4, nullptr);
  ASSERT_EQ(connection->Calls.size(), 2u);
  EXPECT_EQ(connection->Calls[0].Procedure, "messaging_system.delete");
  EXPECT_EQ(connection->Calls[0].KwArgs->GetValue("msg_id")->ToString(), "m1");
  EXPECT_FALSE(connection->Calls[0].OnResult) << "nothing waits for the reply";
  EXPECT_EQ(Ids(), (std::vector<std::string>{"m1", "m4"}));
  EXPECT_FALSE(m4->HasProperty("gift"));

  manager->DeleteMessage(m1, Record());
  // Index 2 is the delete sent just above, after the two requests without callbacks. The refused
  // message stays in the box, so the same pointer can be used to try again as call 3.
  connection->Answer(2, Error(7, "refused"));
  EXPECT_EQ(Ids(), (std::vector<std::string>{"m1", "m4"})) << "an error changes nothing";
  manager->DeleteMessage(m1, Record());
  Succeed(*connection, 3);
  EXPECT_EQ(Ids(), (std::vector<std::string>{"m4"}));

  // The request carries the list as given, with "gift" twice, whereas the message itself ends up
  // holding it once.
  manager->AddMessageProperties({"gift", "gift", "new"}, m4, Record());
  EXPECT_EQ(Lanternfold::Attributes::JsonAttrSerializer().SerializeString(connection->Calls[4].KwArgs),
            R"({"msg_id":"m4","properties":["gift","gift","new"]})");
  Succeed(*connection, 4);
  // "absent" was never on the message. Removing it is no error, and the reply still reports "ok".
  manager->RemoveMessageProperties({"new", "absent"}, m4, Record());
  EXPECT_EQ(connection->Calls[5].Procedure, "messaging_system.remove_properties");
  Succeed(*connection, 5);
  EXPECT_EQ(std::vector<std::string>(m4->GetProperties().begin(), m4->GetProperties().end()),
            std::vector<std::string>{"gift"});
  EXPECT_EQ(answers, (std::vector<std::string>{"refused", "ok", "ok", "ok"}));
}

TEST_F(MessagingTest, SendingPutsThePayloadOnTheWireAndLeavesTheBox) {
  Join(Mailbox);
  auto destination = Dic(R"({"user_id": "u7"})");
  manager->SendMessage("user", destination, MessagePayloadPlainText("T", "body"), Record());
  ASSERT_EQ(connection->Calls.size(), 1u);
  EXPECT_EQ(connection->Calls[0].Procedure, "messaging_system.send");
  EXPECT_EQ(Lanternfold::Attributes::JsonAttrSerializer().SerializeString(connection->Calls[0].KwArgs),
            R"({"destination_type":"user","destination_data":{"user_id":"u7"},"payload_type":"plain_text",)"
            R"("payload_data":{"title":"T","text":"body"}})");
  // The reply names a new message, m5, but a sent message belongs to the receiver's box, so the
  // local list keeps its two entries.
  Succeed(*connection, 0, Dic(R"({"result": {"id": "m5"}})"));
  EXPECT_EQ(Ids(), (std::vector<std::string>{"m1", "m4"}));
  EXPECT_EQ(answers, std::vector<std::string>{"ok"});
}

TEST_F(MessagingTest, SecondFactoriesAndSecondManagersThrow) {
  EXPECT_THROW(manager->AddOriginFactory("system", std::make_shared<MessageOriginSystemFactory>()),
               Engyn::InvalidOperationError);
  EXPECT_THROW(manager->AddPayloadFactory("plain_text", std::make_shared<MessagePayloadPlainTextFactory>()),
               Engyn::InvalidOperationError);
  EXPECT_THROW(manager->SetSocialManager(std::make_shared<SocialManager>()), Engyn::InvalidOperationError);
  WithAlliances();
  EXPECT_THROW(WithAlliances(), Engyn::InvalidOperationError);
  // Uniqueness goes by the origin name, not by the factory's class: the same class that was
  // refused for "system" is accepted for "guild".
  EXPECT_NO_THROW(manager->AddOriginFactory("guild", std::make_shared<MessageOriginSystemFactory>()));
}

TEST_F(MessagingTest, DisposeStopsListeningAndKeepsTheList) {
  Join(Mailbox);
  manager->Dispose();
  EXPECT_FALSE(manager->IsReady());
  // After Dispose neither a notification nor a join reaches the manager. The empty join would
  // otherwise have cleared the list and raised historic to 2.
  connection->Notify(600,
                     Dic(R"({"msg": {"id": "n1", "origin_type": "system", "payload_type": "plain_text"}})"));
  Join("{}");
  EXPECT_EQ(Ids(), (std::vector<std::string>{"m1", "m4"}));
  EXPECT_EQ(historic, 1);
}

}  // namespace
