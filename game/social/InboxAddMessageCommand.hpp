/*
 * Builds a complete "inbox.message.add" command in its constructor: BuildArguments turns the
 * receiver, the tags and the message's payload into one dictionary, which goes straight to the
 * base class.
 */
#pragma once
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/server-sync/Command.hpp"
#include "game/social/BaseInboxMessage.hpp"

// Puts a message into another player's inbox; the back end gives it its id and time stamp.
class InboxAddMessageCommand : public Lanternfold::ServerSync::Command {
 public:
  static constexpr const char* TypeName = "inbox.message.add";

  InboxAddMessageCommand(const std::string& referrerId, const BaseInboxMessage& msg,
                         const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>& tags)
      : Command(TypeName, BuildArguments(referrerId, msg, tags)) {}

 private:
  // Static because it runs before the base class is constructed, when no member may be used yet.
  static Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> BuildArguments(
      const std::string& referrerId, const BaseInboxMessage& msg,
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>& tags) {
    using namespace Lanternfold::Attributes;
    auto args = MakeAttr<AttrDic>();
    args->SetValue("receiver_user_id", referrerId);
    // Null tags become an empty list, so the "tags" key is present either way.
    args->Set("tags", tags ? AttrPtr<Attr>(tags) : AttrPtr<Attr>(MakeAttr<AttrList>()));
    // The message is read here, during construction; the command has no member that refers to it.
    args->Set("payload", msg.CreatePayload());
    return args;
  }
};
