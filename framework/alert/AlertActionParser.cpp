/*
 * Turns the argument dictionary of an alert into an AlertAction: the texts are read and measured
 * first, then the buttons, then the nested actions, which the script processor parses. The first
 * broken limit leaves through Refuse, which logs the reason and marks the action, and
 * AlertBridge::OnAlertAction then drops it.
 */
#include "framework/alert/AlertActionParser.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "framework/script-events/ScriptEventNames.hpp"
#include "framework/script-events/ScriptEventProcessorExtensions.hpp"

namespace Lanternfold::Alert {

namespace {

constexpr const char* kTag = "AlertActionParser";

// Clears the buttons and actions, so a refused alert carries nothing that could run; its texts
// stay.
AlertAction Refuse(AlertAction action, const std::string& reason) {
  Base::Log::e(kTag, "Refused \"action.alert\": " + reason);
  action.Buttons.clear();
  action.Actions.clear();
  action.Refused = reason;
  return action;
}

}  // namespace

// The processor is kept by reference and used at each parse, so it must outlive this parser.
AlertActionParser::AlertActionParser(ScriptEvents::IScriptEventProcessor& scriptProcessor)
    : BaseScriptEventParser(ScriptEvents::ScriptEventNames::Alert), _scriptProcessor(scriptProcessor) {}

AlertAction AlertActionParser::ParseEvent(const Attributes::AttrPtr<Attributes::Attr>& data) {
  AlertAction action;
  // Null data gives an empty action with Refused unset, so it does not count as a refusal.
  if (!data) return action;
  Attributes::AttrPtr<Attributes::AttrDic> args = data->AsDic();
  action.Id = args->GetValue(AttrKeyId)->ToString();
  action.Title = args->GetValue(AttrKeyTitle)->ToString();
  action.Message = args->GetValue(AttrKeyMessage)->ToString();
  action.Signature = args->GetValue(AttrKeySignature)->ToString();
  action.Input = args->GetValue(AttrKeyInput)->ToBool();
  // A title of exactly 256 bytes passes and one of 257 is refused.
  if (action.Title.size() > MaxTitleLength) return Refuse(std::move(action), "title longer than 256 bytes");
  if (action.Signature.size() > MaxTitleLength)
    return Refuse(std::move(action), "signature longer than 256 bytes");
  if (action.Message.size() > MaxMessageLength)
    return Refuse(std::move(action), "message longer than 4096 bytes");

  Attributes::AttrPtr<Attributes::Attr> buttons;
  // A missing "buttons" is allowed and leaves the alert without any.
  if (args->TryGet(AttrKeyButtons, buttons) && buttons) {
    if (!buttons->IsList()) return Refuse(std::move(action), "\"buttons\" is not a list");
    Attributes::AttrPtr<Attributes::AttrList> list = buttons->AsList();
    if (static_cast<size_t>(list->Count()) > MaxButtons)
      return Refuse(std::move(action), "more than 8 buttons");
    for (int32_t i = 0; i < list->Count(); ++i) {
      std::string title = list->GetValue(i)->ToString();
      if (title.size() > MaxTitleLength)
        return Refuse(std::move(action), "a button title longer than 256 bytes");
      action.Buttons.push_back(std::move(title));
    }
  }
  // Only an action with a button can run: the ones past the last possible button are not read.
  Attributes::AttrPtr<Attributes::AttrList> actions = args->Get(AttrKeyActions)->AsList();
  // With twelve actions given, the first eight are read.
  const int32_t count = std::min<int32_t>(actions->Count(), static_cast<int32_t>(MaxButtons));
  for (int32_t i = 0; i < count; ++i) {
    try {
      // Each result is added even if it is null, so Actions[i] still belongs to button i.
      action.Actions.push_back(
          ScriptEvents::ScriptEventProcessorExtensions::Parse(_scriptProcessor, actions->Get(i)));
    } catch (const std::exception& e) {
      // A malformed nested action (an empty list) fails its reader: the whole alert is refused.
      return Refuse(std::move(action), std::string("an action could not be read: ") + e.what());
    }
  }
  return action;
}

}  // namespace Lanternfold::Alert
