/*
 * Wraps a script model parser so that a script event's arguments become a record ScriptBridge can
 * run.
 */
#pragma once
#include <memory>
#include <utility>

#include "framework/attributes/IAttrObjParser.hpp"
#include "framework/script-events/BaseScriptEventParser.hpp"
#include "framework/script-events/RunScriptAction.hpp"
#include "framework/script-events/ScriptEventNames.hpp"

namespace Lanternfold::ScriptEvents {

// The whole arguments are the script's steps.
class RunScriptActionParser : public BaseScriptEventParser<RunScriptAction> {
 public:
  explicit RunScriptActionParser(
      std::shared_ptr<Attributes::IAttrObjParser<std::shared_ptr<ScriptModel>>> parser)
      : BaseScriptEventParser(ScriptEventNames::RunScript), _parser(std::move(parser)) {}

 protected:
  // Without a model parser the record is still made, but its Script stays empty.
  // ScriptBridge::OnRunScriptAction ignores such a record, so the event then runs nothing.
  RunScriptAction ParseEvent(const Attributes::AttrPtr<Attributes::Attr>& data) override {
    RunScriptAction action;
    if (_parser) action.Script = _parser->Parse(data);
    return action;
  }

 private:
  std::shared_ptr<Attributes::IAttrObjParser<std::shared_ptr<ScriptModel>>> _parser;
};

}  // namespace Lanternfold::ScriptEvents
