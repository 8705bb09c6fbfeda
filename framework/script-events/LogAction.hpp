#pragma once
#include <memory>
#include <string>

#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ScriptEvents {

// "action.log": a line for the log.
struct LogAction : Engyn::Object {
  Engyn::LogType Type = Engyn::LogType::Log;
  std::string Message;
  std::shared_ptr<Engyn::Object> Object;  // a context; the parser never sets it
};

}  // namespace Lanternfold::ScriptEvents
