/*
 * Reads one step's dictionary into a model, key by key; errors of the condition parser pass
 * through to the caller.
 */
#include "framework/script-events/ScriptStepModelParser.hpp"

#include <utility>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"

namespace Lanternfold::ScriptEvents {

ScriptStepModelParser::ScriptStepModelParser() : _conditionParser(ScriptConditions::BaseParser()) {}

ScriptStepModelParser::ScriptStepModelParser(
    std::shared_ptr<Attributes::IAttrObjParser<ScriptConditionPtr>> conditionParser)
    : _conditionParser(std::move(conditionParser)) {}

ScriptStepModel ScriptStepModelParser::Parse(const Attributes::AttrPtr<Attributes::Attr>& data) {
  ScriptStepModel model;
  if (!data) {
    model.Arguments = Attributes::Attr::InvalidValue();
    return model;
  }
  auto dic = data->AsDic();
  model.Name = dic->GetValue(AttrKeyName)->ToString();
  Attributes::AttrPtr<Attributes::Attr> arguments = dic->Get(AttrKeyArguments);
  // The model gets a clone, not the node inside the parsed data, and a step without "args" gets
  // the invalid value, not null.
  model.Arguments = arguments ? arguments->Clone() : Attributes::Attr::InvalidValue();
  // Without a condition parser both conditions stay null, and such a step finishes once it has
  // posted.
  if (_conditionParser) {
    model.Forward = _conditionParser->Parse(dic->Get(AttrKeyForward));
    model.Backward = _conditionParser->Parse(dic->Get(AttrKeyBackward));
  }
  return model;
}

}  // namespace Lanternfold::ScriptEvents
