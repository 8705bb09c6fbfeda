#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "platform/engyn/core/Object.hpp"

// One message of the back end's inbox: its id and time stamp here, the kind's own keys in the
// payload. Missing or wrong-kind values read empty.
class BaseInboxMessage : public Engyn::Object {
 public:
  enum class MessageType : int32_t {
    INVALID = 0,
    SURVEY = 1,
    INVITE = 2,
    FRIENDSHIP = 3,
    TEST = 4,
    REWARD = 5
  };

  static constexpr const char* MessageIdKey = "message_id";
  static constexpr const char* CreationTsKey = "creation_ts";
  static constexpr const char* PayloadKey = "payload";
  static constexpr const char* MessageTypeKey = "message_type";

  BaseInboxMessage() = default;
  // The entry {"message_id", "creation_ts", "payload"}; none leaves the id empty and the stamp 0.
  explicit BaseInboxMessage(const Lanternfold::Attributes::AttrDic* data);
  ~BaseInboxMessage() override = default;

  virtual MessageType Type() const = 0;
  virtual void FillPayload(Lanternfold::Attributes::AttrDic& data) const = 0;

  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Serialize() const;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> CreatePayload() const;

  // "SURVEY" … "REWARD"; "INVALID" for anything else.
  static const char* TypeName(MessageType type);
  // A name in any case or a decimal code; none for a text that is neither. Codes outside the
  // enumeration come back as they are, for the caller to refuse.
  static std::optional<int32_t> ParseType(std::string_view text);

  int64_t CreationTs = 0;
  std::string MessageId;
};
