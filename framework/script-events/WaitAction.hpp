#pragma once
#include <memory>

#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ScriptEvents {

// "action.wait": processes its action after some seconds of scaled game time.
struct WaitAction : Engyn::Object {
  float Seconds = 0.f;
  std::shared_ptr<Engyn::Object> Action;  // a typed record or a ScriptEvent
};

}  // namespace Lanternfold::ScriptEvents
