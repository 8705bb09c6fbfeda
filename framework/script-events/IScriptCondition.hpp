#pragma once
#include <string>

#include "framework/attributes/Attr.hpp"

namespace Lanternfold::ScriptEvents {

// Picks the named events a condition listener receives.
class IScriptCondition {
 public:
  virtual ~IScriptCondition() = default;
  virtual bool Matches(const std::string& name, const Attributes::AttrPtr<Attributes::Attr>& arguments) = 0;
  // The only event name Matches can accept, fixed for the condition's life; null when it may
  // accept several. Events of other names then never reach Matches.
  virtual const std::string* SoleEventName() const { return nullptr; }
};

}  // namespace Lanternfold::ScriptEvents
