#pragma once
#include <memory>
#include <string>

#include "framework/attributes/IAttrObjParser.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ScriptEvents {

// Turns the arguments of one named script event into a typed record (an action).
class IScriptEventParser : public Attributes::IAttrObjParser<std::shared_ptr<Engyn::Object>> {
 public:
  virtual const std::string& Name() const = 0;
  // The record, or none.
  std::shared_ptr<Engyn::Object> Parse(const Attributes::AttrPtr<Attributes::Attr>& data) override = 0;
};

}  // namespace Lanternfold::ScriptEvents
