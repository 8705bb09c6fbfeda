#pragma once
#include <string>

#include "framework/attributes/Attr.hpp"

namespace Engyn {
class Object;
}

namespace Lanternfold::ScriptEvents {

// Turns the events it knows into the arguments of one named script event.
class IScriptEventSerializer {
 public:
  virtual ~IScriptEventSerializer() = default;
  virtual const std::string& Name() const = 0;
  // None for an event this serialiser does not know.
  virtual Attributes::AttrPtr<Attributes::Attr> Serialize(const Engyn::Object& event) = 0;
};

}  // namespace Lanternfold::ScriptEvents
