#pragma once
#include "framework/script-events/IScriptEventParser.hpp"
#include "framework/script-events/IScriptEventSerializer.hpp"

namespace Lanternfold::ScriptEvents {

// A parser and a serialiser under one name.
class IScriptEventConverter : public IScriptEventParser, public IScriptEventSerializer {
 public:
  const std::string& Name() const override = 0;
};

}  // namespace Lanternfold::ScriptEvents
