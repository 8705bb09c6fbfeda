#pragma once
#include <cstdint>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/social-framework/ChatMessage.hpp"

namespace Lanternfold::Social {

// One report of an abusive chat message, as sent and as the server gives the earlier ones back.
class ChatReport {
 public:
  ChatReport() = default;
  // Needs the message's sender (a text message).
  ChatReport(const IChatMessage& message, Attributes::AttrPtr<Attributes::AttrDic> extraData, int64_t ts);

  // "reported_id", "ts", "extra_data", "message" {"id", "text"}, in that order.
  Attributes::AttrPtr<Attributes::AttrDic> Serialize() const;
  // Missing keys read as "", 0 and an empty object.
  static ChatReport Parse(const Attributes::AttrDic& data);
  std::string ToString() const;

  std::string ReportedUid;
  int64_t Ts = 0;
  std::string MessageId;
  std::string MessageText;
  Attributes::AttrPtr<Attributes::AttrDic> ExtraData = Attributes::MakeAttr<Attributes::AttrDic>();
};

}  // namespace Lanternfold::Social
