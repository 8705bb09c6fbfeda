#pragma once
#include <string>

#include "framework/attributes/IAttrObjSerializer.hpp"

namespace Engyn {
class Object;
}

namespace Lanternfold::ScriptEvents {

// Turns the typed records it knows into the arguments of one named script event.
class IScriptEventSerializer : public Attributes::IAttrObjSerializer<Engyn::Object> {
 public:
  virtual const std::string& Name() const = 0;
  // None for a record this serialiser does not take.
  Attributes::AttrPtr<Attributes::Attr> Serialize(const Engyn::Object& event) override = 0;
};

}  // namespace Lanternfold::ScriptEvents
