#pragma once
#include <memory>

#include "framework/script-events/IScriptEventProcessor.hpp"

namespace Lanternfold::ScriptEvents {

class IScriptEventConverter;

struct ScriptEventProcessorExtensions {
  static constexpr const char* AttrKeyActionName = "name";
  static constexpr const char* AttrKeyActionArguments = "args";

  // An event written as a value (its name, empty arguments), a dictionary ("name", "args") or
  // a list (name, arguments), parsed as the processor would.
  static std::shared_ptr<Engyn::Object> Parse(IScriptEventProcessor& processor, const ScriptArgs& data);
  // The serialiser, then the parser.
  static void RegisterConverter(IScriptEventProcessor& processor,
                                const std::shared_ptr<IScriptEventConverter>& converter);
};

}  // namespace Lanternfold::ScriptEvents
