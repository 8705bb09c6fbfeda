/*
 * Reads an event written in one of three attribute shapes, reduces it to a name and arguments and
 * leaves the rest to the processor's own Parse. It only builds the event and does not send it.
 */
#include "framework/script-events/ScriptEventProcessorExtensions.hpp"

#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/script-events/IScriptEventConverter.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::ScriptEvents {

std::shared_ptr<Engyn::Object> ScriptEventProcessorExtensions::Parse(IScriptEventProcessor& processor,
                                                                     const ScriptArgs& data) {
  // Missing data is treated as a value with an empty name.
  if (!data || data->IsValue()) {
    const std::string name = data ? data->AsValue()->ToString() : std::string();
    return processor.Parse(name, Attributes::Attr::InvalidValue());
  }
  if (data->IsDic()) {
    auto dic = data->AsDic();
    return processor.Parse(dic->GetValue(AttrKeyActionName)->ToString(), dic->Get(AttrKeyActionArguments));
  }
  auto list = data->AsList();
  // Scripts are outside data: an empty list is a read error, not an index fault.
  if (list->Count() == 0) throw Engyn::SerializationError("An action list starts with the action's name.");
  // A list of "action.wait" and 2 gives that name with 2 as its arguments; elements after the
  // second are not read.
  return processor.Parse(list->GetValue(0)->ToString(), list->Get(1));
}

void ScriptEventProcessorExtensions::RegisterConverter(
    IScriptEventProcessor& processor, const std::shared_ptr<IScriptEventConverter>& converter) {
  // One converter serves in both roles, so the processor holds it in two lists.
  processor.RegisterSerializer(converter);
  processor.RegisterParser(converter);
}

}  // namespace Lanternfold::ScriptEvents
