/*
 * Builds a log record from script arguments, which may be absent, a plain value or a dictionary.
 */
#include "framework/script-events/LogActionParser.hpp"

#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"

namespace Lanternfold::ScriptEvents {

LogAction LogActionParser::ParseEvent(const Attributes::AttrPtr<Attributes::Attr>& data) {
  LogAction action;
  if (!data || data->IsValue()) {
    action.Message = data ? data->AsValue()->ToString() : std::string();
    return action;
  }
  auto dic = data->AsDic();
  // The comparison is exact: "warn" gives Warning, while "info", "Warn" or an unknown word keeps
  // the default Log type.
  const std::string type = dic->GetValue(AttrKeyLogType)->ToString();
  if (type == AttrKeyLogTypeError)
    action.Type = Engyn::LogType::Error;
  else if (type == AttrKeyLogTypeWarn)
    action.Type = Engyn::LogType::Warning;
  action.Message = dic->GetValue(AttrKeyMessage)->ToString();
  return action;
}

}  // namespace Lanternfold::ScriptEvents
