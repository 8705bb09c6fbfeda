/*
 * Translates between script data and the command events that ServerSyncBridge handles. Parsing
 * turns a dictionary into an action, and serializing turns a command and its response into a
 * dictionary.
 */
#include "framework/server-sync/ServerCommandActionParser.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"

namespace Lanternfold::ServerSync {

using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrPtr;

ServerCommandAction ServerCommandActionParser::ParseEvent(const AttrPtr<Attr>& data) {
  ServerCommandAction action;
  if (!data || !data->IsDic()) return action;
  auto dic = data->AsDic();
  action.Name = dic->GetValue(AttrKeyName)->ToString();
  auto args = dic->Get(AttrKeyArgs);
  // Arguments stays null for anything but a dictionary, and the bridge then drops the action; an
  // empty dictionary still goes through.
  if (args && args->IsDic()) action.Arguments = args->Clone();
  return action;
}

AttrPtr<Attr> ServerCommandResponseEventSerializer::SerializeEvent(const ServerCommandResponseEvent& event) {
  auto dic = Attributes::MakeAttr<AttrDic>();
  if (event.Command) {
    dic->SetValue(AttrKeyName, event.Command->Name());
    const auto& args = event.Command->Arguments();
    if (!Attr::IsNullOrEmpty(args)) dic->Set(AttrKeyArgs, args->Clone());
  }
  // The key is written even without a response, holding the invalid value.
  dic->Set(AttrKeyResponse, event.Response ? event.Response->Clone() : Attr::InvalidValue());
  return dic;
}

}  // namespace Lanternfold::ServerSync
