#include "game/social/BaseInboxMessage.hpp"

#include <array>
#include <charconv>

#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

BaseInboxMessage::BaseInboxMessage(const AttrDic* data) {
  if (!data) return;
  CreationTs = data->GetValue(CreationTsKey)->ToLong();
  MessageId = data->GetValue(MessageIdKey)->ToString();
}

AttrPtr<AttrDic> BaseInboxMessage::Serialize() const {
  auto out = MakeAttr<AttrDic>();
  out->SetValue(CreationTsKey, CreationTs);
  out->SetValue(MessageIdKey, MessageId);
  out->Set(PayloadKey, CreatePayload());
  return out;
}

AttrPtr<AttrDic> BaseInboxMessage::CreatePayload() const {
  auto payload = MakeAttr<AttrDic>();
  payload->SetValue(MessageTypeKey, TypeName(Type()));
  FillPayload(*payload);
  return payload;
}

const char* BaseInboxMessage::TypeName(MessageType type) {
  switch (type) {
    case MessageType::SURVEY:
      return "SURVEY";
    case MessageType::INVITE:
      return "INVITE";
    case MessageType::FRIENDSHIP:
      return "FRIENDSHIP";
    case MessageType::TEST:
      return "TEST";
    case MessageType::REWARD:
      return "REWARD";
    default:
      return "INVALID";
  }
}

std::optional<int32_t> BaseInboxMessage::ParseType(std::string_view text) {
  static constexpr std::array<MessageType, 6> kTypes = {MessageType::INVALID, MessageType::SURVEY,
                                                        MessageType::INVITE,  MessageType::FRIENDSHIP,
                                                        MessageType::TEST,    MessageType::REWARD};
  for (MessageType type : kTypes) {
    const std::string_view name = TypeName(type);
    if (name.size() != text.size()) continue;
    bool same = true;
    for (size_t i = 0; i < name.size() && same; ++i) {
      char c = text[i];
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      same = c == name[i];
    }
    if (same) return static_cast<int32_t>(type);
  }
  int32_t code = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (!text.empty() && *begin == '+') ++begin;
  auto [p, ec] = std::from_chars(begin, end, code);
  if (ec != std::errc() || p != end || begin == end) return std::nullopt;
  return code;
}
