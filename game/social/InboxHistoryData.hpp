#pragma once
#include <string>
#include <vector>

#include "framework/attributes/Attr.hpp"
#include "platform/engyn/core/Object.hpp"

// The inbox messages already claimed, in claim order (an id claimed twice is kept twice).
class InboxHistoryData : public Engyn::Object {
 public:
  static constexpr const char* kClaimedInboxMessagesKey = "claimed_messages";

  // "claimed_messages" of the value (none for null).
  explicit InboxHistoryData(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data);
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Serialize() const;

  std::vector<std::string> ClaimedInboxMessages;
};
