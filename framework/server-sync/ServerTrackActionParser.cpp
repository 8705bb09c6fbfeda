/*
 * Turns the data of one script event into an action whose Arguments start as an empty dictionary,
 * so every return leaves them set.
 */
#include "framework/server-sync/ServerTrackActionParser.hpp"

#include "framework/attributes/AttrValue.hpp"

namespace Lanternfold::ServerSync {

ServerTrackAction ServerTrackActionParser::ParseEvent(const Attributes::AttrPtr<Attributes::Attr>& data) {
  ServerTrackAction action;
  action.Arguments = Attributes::MakeAttr<Attributes::AttrDic>();
  if (!data || !data->IsDic()) return action;
  auto dic = data->AsDic();
  action.Name = dic->GetValue(AttrKeyName)->ToString();
  auto args = dic->Get(AttrKeyArgs);
  // Cloned rather than shared with the event's own data.
  if (args && args->IsDic()) action.Arguments = args->Clone()->AsDic();
  return action;
}

}  // namespace Lanternfold::ServerSync
