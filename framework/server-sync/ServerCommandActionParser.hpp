#pragma once
#include "framework/script-events/BaseScriptEventParser.hpp"
#include "framework/script-events/BaseScriptEventSerializer.hpp"
#include "framework/script-events/ScriptEventNames.hpp"
#include "framework/server-sync/ServerCommandAction.hpp"

namespace Lanternfold::ServerSync {

// {"name", "args"}: the arguments are a copy of "args" when it is a dictionary, else none.
class ServerCommandActionParser : public ScriptEvents::BaseScriptEventParser<ServerCommandAction> {
 public:
  static constexpr const char* AttrKeyName = "name";
  static constexpr const char* AttrKeyArgs = "args";

  ServerCommandActionParser() : BaseScriptEventParser(ScriptEvents::ScriptEventNames::ServerCommand) {}

 protected:
  ServerCommandAction ParseEvent(const Attributes::AttrPtr<Attributes::Attr>& data) override;
};

// {"name", "args" (when the command has any), "response"}; name and args only with a command.
class ServerCommandResponseEventSerializer
    : public ScriptEvents::BaseScriptEventSerializer<ServerCommandResponseEvent> {
 public:
  static constexpr const char* AttrKeyName = "name";
  static constexpr const char* AttrKeyArgs = "args";
  static constexpr const char* AttrKeyResponse = "response";

  ServerCommandResponseEventSerializer()
      : BaseScriptEventSerializer(ScriptEvents::ScriptEventNames::ServerCommandResponse) {}

 protected:
  Attributes::AttrPtr<Attributes::Attr> SerializeEvent(const ServerCommandResponseEvent& event) override;
};

}  // namespace Lanternfold::ServerSync
