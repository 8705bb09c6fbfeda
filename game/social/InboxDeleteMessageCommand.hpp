/*
 * Builds an "inbox.message.remove" command that carries only a message id; both constructors end
 * in SetUp, which makes the argument dictionary before the base class is constructed.
 */
#pragma once
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/server-sync/Command.hpp"
#include "game/social/BaseInboxMessage.hpp"

// Removes a message from the back end's inbox; neither unique nor atomic.
class InboxDeleteMessageCommand : public Lanternfold::ServerSync::Command {
 public:
  static constexpr const char* TypeName = "inbox.message.remove";

  // Reads nothing but MessageId, so a message of any kind can be passed.
  explicit InboxDeleteMessageCommand(const BaseInboxMessage& msg)
      : InboxDeleteMessageCommand(msg.MessageId) {}
  explicit InboxDeleteMessageCommand(const std::string& msgId) : Command(TypeName, SetUp(msgId)) {}

  static Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> SetUp(const std::string& msgId) {
    auto args = Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>();
    args->SetValue("message_id", msgId);
    return args;
  }
};
