#pragma once
// The inbox's message kinds, small enough to share one header.
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/social/BaseInboxMessage.hpp"

namespace InboxPayload {
inline std::string Text(const Lanternfold::Attributes::AttrDic& payload, const char* key) {
  return payload.GetValue(key)->ToString();
}
}  // namespace InboxPayload

// A survey to answer in the browser; "{0}" in the address stands for the player's id.
class SurveyInboxMessage : public BaseInboxMessage {
 public:
  SurveyInboxMessage(const Lanternfold::Attributes::AttrDic& data,
                     const Lanternfold::Attributes::AttrDic& payload)
      : BaseInboxMessage(&data),
        TitleTid(InboxPayload::Text(payload, "title_key")),
        BodyTid(InboxPayload::Text(payload, "subject_key")),
        AcceptButtonTid(InboxPayload::Text(payload, "accept_button_key")),
        Url(InboxPayload::Text(payload, "url")) {}
  MessageType Type() const override { return MessageType::SURVEY; }
  void FillPayload(Lanternfold::Attributes::AttrDic& data) const override {
    data.SetValue("title_key", TitleTid);
    data.SetValue("subject_key", BodyTid);
    data.SetValue("accept_button_key", AcceptButtonTid);
    data.SetValue("url", Url);
  }

  std::string TitleTid;
  std::string BodyTid;
  std::string AcceptButtonTid;
  std::string Url;
};

// A referred player has joined.
class InviteInboxMessage : public BaseInboxMessage {
 public:
  InviteInboxMessage(const Lanternfold::Attributes::AttrDic& data,
                     const Lanternfold::Attributes::AttrDic& payload)
      : BaseInboxMessage(&data), InvitedUserId(InboxPayload::Text(payload, "invited_user_id")) {}
  // One to send: no id, stamp 0.
  explicit InviteInboxMessage(std::string userId) : InvitedUserId(std::move(userId)) {}
  MessageType Type() const override { return MessageType::INVITE; }
  void FillPayload(Lanternfold::Attributes::AttrDic& data) const override {
    data.SetValue("invited_user_id", InvitedUserId);
  }

  std::string InvitedUserId;
};

// Another player has made friends with this one.
class FriendshipInboxMessage : public BaseInboxMessage {
 public:
  FriendshipInboxMessage(const Lanternfold::Attributes::AttrDic& data,
                         const Lanternfold::Attributes::AttrDic& payload)
      : BaseInboxMessage(&data), FriendUserId(InboxPayload::Text(payload, "friend_user_id")) {}
  explicit FriendshipInboxMessage(std::string userId) : FriendUserId(std::move(userId)) {}
  MessageType Type() const override { return MessageType::FRIENDSHIP; }
  void FillPayload(Lanternfold::Attributes::AttrDic& data) const override {
    data.SetValue("friend_user_id", FriendUserId);
  }

  std::string FriendUserId;
};

// Plain texts, shown as they are.
class TestInboxMessage : public BaseInboxMessage {
 public:
  TestInboxMessage(const Lanternfold::Attributes::AttrDic& data,
                   const Lanternfold::Attributes::AttrDic& payload)
      : BaseInboxMessage(&data),
        Title(InboxPayload::Text(payload, "title")),
        Subject(InboxPayload::Text(payload, "subject")) {}
  TestInboxMessage(std::string title, std::string subject)
      : Title(std::move(title)), Subject(std::move(subject)) {}
  MessageType Type() const override { return MessageType::TEST; }
  void FillPayload(Lanternfold::Attributes::AttrDic& data) const override {
    data.SetValue("title", Title);
    data.SetValue("subject", Subject);
  }

  std::string Title;
  std::string Subject;
};

// Resources to collect; the source is the wallet's tracking category.
class RewardInboxMessage : public BaseInboxMessage {
 public:
  static constexpr const char* DefaultSource = "customer_support";

  // Entries whose amount is not above 0 are left out, with one log line.
  RewardInboxMessage(const Lanternfold::Attributes::AttrDic& data,
                     const Lanternfold::Attributes::AttrDic& payload);
  MessageType Type() const override { return MessageType::REWARD; }
  void FillPayload(Lanternfold::Attributes::AttrDic& data) const override;

  std::string TitleTid;
  std::string BodyTid;
  std::string AcceptButtonTid;
  std::string Source;
  ResourcePool Rewards;
};
