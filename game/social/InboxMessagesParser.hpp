#pragma once
#include "framework/attributes/Attr.hpp"
#include "game/model/CustomDataParser.hpp"
#include "platform/engyn/core/Object.hpp"

// Hands the login's inbox ("messages") to the inbox manager; no data, or a document without
// them, changes nothing.
class InboxMessagesParser : public Engyn::Object, public CustomDataParser {
 public:
  void Parse(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& gameData) override;
};
