#pragma once
#include <memory>

#include "framework/script-events/ScriptModel.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ScriptEvents {

// "action.base.run_script": runs the script its arguments hold.
struct RunScriptAction : Engyn::Object {
  std::shared_ptr<ScriptModel> Script;
};

}  // namespace Lanternfold::ScriptEvents
