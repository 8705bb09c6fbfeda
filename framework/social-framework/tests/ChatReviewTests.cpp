/*
 * Plays one scripted session in an alliance room, prints the resulting list to the test output and
 * compares it with the exact text. The join fills the room from a history, then three
 * notifications go through the fake connection and the manager. The room gets its localization and
 * rank manager before the join, because warning texts are built while messages are parsed.
 */
#include <gtest/gtest.h>

#include <iostream>

#include "framework/social-framework/ChatManager.hpp"
#include "framework/social-framework/ChatRoom.hpp"
#include "framework/social-framework/DefaultRankManager.hpp"
#include "framework/social-framework/tests/ChatTestSupport.hpp"

using namespace Lanternfold::Social;
using namespace Lanternfold::Social::ChatTest;

namespace {

// The room as a reader of the headless run sees it: a scripted history, a join, a promotion and a ban.
TEST(ChatReviewTest, PrintsARoomAfterAHistoryAJoinAPromotionAndABan) {
  auto connection = std::make_shared<ChatConnection>();
  auto chat = std::make_shared<ChatManager>();
  chat->Connection = connection;
  chat->Social = std::make_shared<SocialManager>();
  chat->Init();
  auto room = std::make_shared<ChatRoom<BaseChatMessage>>("alliance");
  auto english = std::make_shared<Lanternfold::Locale::Localization>();
  english->Set("socialFramework.ChatPlayerJoined", "{0} joined the alliance");
  english->Set("socialFramework.ChatPlayerPromoted", "{0} was promoted from {1} to {2}");
  english->Set("socialFramework.AlliancesColead", "co-lead");
  english->Set("socialFramework.AlliancesSoldier", "member");
  english->Set("socialFramework.ChatWarning", "Be kind in the chat");
  room->SetLocalization(english);
  room->SetRankManager(std::make_shared<DefaultRankManager>());
  chat->Register(room);
  room->SetChatManager(chat);
  int64_t ban = 0;
  chat->OnChatBanReceived() += [&](int64_t end) { ban = end; };

  connection->SetJoined(true, Dic(R"({"chat": {"topics": [{"type": "alliance", "subscription_id": 1,
      "id": "chat.alliance.a1", "name": "Mossbound", "topic_members": ["u1", "u2"], "history": [
        {"type": 100, "message_info": {"uid": "u1", "uname": "Fern", "ts": 1900000000, "msg": "Morning all",
         "lvl": 9, "ally_name": "Mossbound", "ally_id": "a1", "ally_avatar": 3, "ally_role": 2}},
        {"type": 100, "message_info": {"uid": "u2", "uname": "Ash", "ts": 1900000060, "msg": "Hi Fern",
         "lvl": 31, "ally_name": "Mossbound", "ally_id": "a1", "ally_avatar": 3, "ally_role": 0}}]}]}})"));
  connection->Notify(102, Dic(R"({"user_name": "Oak", "ts": 1900000120})"), "alliance");
  // Rank 2 prints as "member" and rank 1 as "co-lead", so going from 2 to 1 is a promotion.
  connection->Notify(106, Dic(R"({"user_name": "Fern", "old_role": 2, "new_role": 1, "ts": 1900000180})"),
                     "alliance");
  // Adds no line to the room; its end time reaches the test only through the handler above.
  connection->Notify(307, Dic(R"({"ban_end_time": 1900003600})"), "alliance");

  std::string shown;
  // Warnings get a star. The sender's name is printed only where message data exists, since the
  // warnings here carry none.
  room->CustomMessages().ProcessMessages([&](int32_t index, BaseChatMessage& m) {
    shown += std::to_string(index) + " " + (m.IsWarning() ? "* " : "") +
             (m.MessageData() ? m.MessageData()->PlayerName + ": " : "") + m.Text() + "\n";
  });
  // Stays at 2 although Oak joined: the count follows "topic_members", and a 102 only adds a line
  // of text.
  shown += "members " + std::to_string(room->MemberCount()) + ", banned until " + std::to_string(ban) + "\n";
  std::cout << shown;
  EXPECT_EQ(shown,
            "0 Fern: Morning all\n"
            "1 Ash: Hi Fern\n"
            "2 * Be kind in the chat\n"
            "3 * Oak joined the alliance\n"
            "4 * Fern was promoted from member to co-lead\n"
            "members 2, banned until 1900003600\n");
}

}  // namespace
