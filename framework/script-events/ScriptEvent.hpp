#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "framework/attributes/Attr.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ScriptEvents {

// A named event with its arguments (none when absent), as the named-event processor carries it.
struct ScriptEvent : Engyn::Object {
  ScriptEvent() = default;
  ScriptEvent(std::string name, Attributes::AttrPtr<Attributes::Attr> arguments)
      : Name(std::move(name)), Arguments(std::move(arguments)), NameHash(HashOf(Name)) {}

  // Never 0, so 0 can say "not known".
  static std::size_t HashOf(const std::string& name) {
    const std::size_t hash = std::hash<std::string>{}(name);
    return hash ? hash : 1;
  }

  std::string Name;
  Attributes::AttrPtr<Attributes::Attr> Arguments;
  // The hash of the name given at construction (0 for an event made empty), so that listeners of
  // one name pass over the others without comparing texts.
  std::size_t NameHash = 0;
};

}  // namespace Lanternfold::ScriptEvents
