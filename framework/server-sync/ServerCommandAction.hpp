#pragma once
#include <memory>
#include <string>

#include "framework/attributes/Attr.hpp"
#include "framework/server-sync/Command.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ServerSync {

// "action.server.command": a command a script sends. Arguments is none when the action's "args"
// was not a dictionary.
struct ServerCommandAction : Engyn::Object {
  std::string Name;
  Attributes::AttrPtr<Attributes::Attr> Arguments;
};

// "event.server.command_response": the back end's response to a command of the queue.
struct ServerCommandResponseEvent : Engyn::Object {
  std::shared_ptr<ServerSync::Command> Command;
  Attributes::AttrPtr<Attributes::Attr> Response;
};

}  // namespace Lanternfold::ServerSync
