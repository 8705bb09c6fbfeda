#pragma once
#include <string>
#include <utility>

#include "framework/attributes/Attr.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ScriptEvents {

// A named event with its arguments (none when absent), as the named-event processor carries it.
struct ScriptEvent : Engyn::Object {
  ScriptEvent() = default;
  ScriptEvent(std::string name, Attributes::AttrPtr<Attributes::Attr> arguments)
      : Name(std::move(name)), Arguments(std::move(arguments)) {}

  std::string Name;
  Attributes::AttrPtr<Attributes::Attr> Arguments;
};

}  // namespace Lanternfold::ScriptEvents
