#pragma once
#include <string>

#include "framework/attributes/Attr.hpp"

namespace Lanternfold::ScriptEvents {

// Picks the named events a condition listener receives.
class IScriptCondition {
 public:
  virtual ~IScriptCondition() = default;
  virtual bool Matches(const std::string& name, const Attributes::AttrPtr<Attributes::Attr>& arguments) = 0;
};

}  // namespace Lanternfold::ScriptEvents
