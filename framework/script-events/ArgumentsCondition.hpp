/*
 * Tests an event by comparing its argument tree with one kept since construction, ignoring the
 * event's name.
 */
#pragma once
#include <string>
#include <utility>

#include "framework/attributes/Attr.hpp"
#include "framework/script-events/IScriptCondition.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ScriptEvents {

// Matches the events whose arguments equal its own as trees; absent arguments never do.
class ArgumentsCondition : public Engyn::Object, public IScriptCondition {
 public:
  explicit ArgumentsCondition(Attributes::AttrPtr<Attributes::Attr> arguments)
      : _arguments(std::move(arguments)) {}
  bool Matches(const std::string&, const Attributes::AttrPtr<Attributes::Attr>& arguments) override {
    // Both pointers are tested before the raw ones reach Equals. A condition built without
    // arguments therefore matches nothing, not even an event that has none either.
    return arguments && _arguments && Attributes::Attr::Equals(arguments.get(), _arguments.get());
  }
  std::string ToString() const override {
    return "[ArgumentsCondition:" + (_arguments ? _arguments->ToString() : std::string()) + "]";
  }

 private:
  Attributes::AttrPtr<Attributes::Attr> _arguments;
};

}  // namespace Lanternfold::ScriptEvents
