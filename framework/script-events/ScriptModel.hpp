#pragma once
#include <string>
#include <vector>

#include "framework/script-events/ScriptStepModel.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ScriptEvents {

// A step script as data: its steps in order.
struct ScriptModel : Engyn::Object {
  std::vector<ScriptStepModel> Steps;

  std::string ToString() const override;
};

}  // namespace Lanternfold::ScriptEvents
