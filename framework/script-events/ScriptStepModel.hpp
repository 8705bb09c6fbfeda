#pragma once
#include <string>

#include "framework/attributes/Attr.hpp"
#include "framework/script-events/ScriptConditions.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ScriptEvents {

// One step of a script: the event it posts, and the conditions that move the script on or back.
struct ScriptStepModel : Engyn::Object {
  std::string Name;
  Attributes::AttrPtr<Attributes::Attr> Arguments;
  ScriptConditionPtr Forward;   // none: the step finishes once it has posted
  ScriptConditionPtr Backward;  // none: the step never steps back

  std::string ToString() const override;
};

}  // namespace Lanternfold::ScriptEvents
