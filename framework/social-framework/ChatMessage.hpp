/*
 * Defines what a chat entry holds, as an interface and a plain storage class behind it. Three
 * optional payload pointers sit beside the common fields. The setters are independent: marking an
 * entry as a warning does not clear its message data, so whoever fills an entry has to keep the
 * fields consistent. ChatManager refuses to report an entry whose MessageData is null.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/social-framework/AllianceRecords.hpp"

namespace Lanternfold::Social {

// One entry of a chat room: a player's text or a local warning built from an alliance event.
class IChatMessage {
 public:
  virtual ~IChatMessage() = default;
  virtual const std::string& Uuid() const = 0;
  virtual void SetUuid(std::string uuid) = 0;
  virtual int32_t Type() const = 0;
  virtual void SetType(int32_t type) = 0;
  virtual bool IsWarning() const = 0;
  virtual void SetIsWarning(bool warning) = 0;
  virtual bool IsSending() const = 0;
  virtual void SetIsSending(bool sending) = 0;
  virtual const std::string& Text() const = 0;
  virtual void SetText(std::string text) = 0;
  virtual int64_t Timestamp() const = 0;
  virtual void SetTimestamp(int64_t timestamp) = 0;
  // Null on warnings.
  virtual const std::shared_ptr<Social::MessageData>& MessageData() const = 0;
  // Social:: is needed on the type, because inside the class the plain name means the getter.
  virtual void SetMessageData(std::shared_ptr<Social::MessageData> data) = 0;
  virtual const std::shared_ptr<Social::MemberPromotionData>& MemberPromotionData() const = 0;
  virtual void SetMemberPromotionData(std::shared_ptr<Social::MemberPromotionData> data) = 0;
  virtual const std::shared_ptr<Social::RequestJoinData>& RequestJoinData() const = 0;
  virtual void SetRequestJoinData(std::shared_ptr<Social::RequestJoinData> data) = 0;
};

// Stores what it is given without checks. Strings and pointers are taken by value and moved in,
// while their getters return references that live only as long as the message and show later
// changes made by the setters.
class BaseChatMessage : public IChatMessage {
 public:
  const std::string& Uuid() const override { return _uuid; }
  void SetUuid(std::string uuid) override { _uuid = std::move(uuid); }
  int32_t Type() const override { return _type; }
  void SetType(int32_t type) override { _type = type; }
  bool IsWarning() const override { return _isWarning; }
  void SetIsWarning(bool warning) override { _isWarning = warning; }
  bool IsSending() const override { return _isSending; }
  void SetIsSending(bool sending) override { _isSending = sending; }
  const std::string& Text() const override { return _text; }
  void SetText(std::string text) override { _text = std::move(text); }
  int64_t Timestamp() const override { return _timestamp; }
  void SetTimestamp(int64_t timestamp) override { _timestamp = timestamp; }
  const std::shared_ptr<Social::MessageData>& MessageData() const override { return _messageData; }
  void SetMessageData(std::shared_ptr<Social::MessageData> data) override { _messageData = std::move(data); }
  const std::shared_ptr<Social::MemberPromotionData>& MemberPromotionData() const override {
    return _promotion;
  }
  void SetMemberPromotionData(std::shared_ptr<Social::MemberPromotionData> data) override {
    _promotion = std::move(data);
  }
  const std::shared_ptr<Social::RequestJoinData>& RequestJoinData() const override { return _requestJoin; }
  void SetRequestJoinData(std::shared_ptr<Social::RequestJoinData> data) override {
    _requestJoin = std::move(data);
  }

 private:
  std::string _uuid;
  int32_t _type = 0;
  bool _isWarning = false;
  bool _isSending = false;
  std::string _text;
  int64_t _timestamp = 0;
  // The three payloads are null until set. Ownership is shared and the targets are not const, so a
  // change made through one holder shows in the others.
  std::shared_ptr<Social::MessageData> _messageData;
  std::shared_ptr<Social::MemberPromotionData> _promotion;
  std::shared_ptr<Social::RequestJoinData> _requestJoin;
};

}  // namespace Lanternfold::Social
