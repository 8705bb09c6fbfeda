#pragma once
#include "framework/script-events/BaseScriptEventParser.hpp"
#include "framework/script-events/LogAction.hpp"
#include "framework/script-events/ScriptEventNames.hpp"

namespace Lanternfold::ScriptEvents {

// A plain value is the message of a log-type line; a dictionary gives "msg" and "type".
class LogActionParser : public BaseScriptEventParser<LogAction> {
 public:
  static constexpr const char* AttrKeyMessage = "msg";
  static constexpr const char* AttrKeyLogType = "type";
  static constexpr const char* AttrKeyLogTypeInfo = "info";
  static constexpr const char* AttrKeyLogTypeWarn = "warn";
  static constexpr const char* AttrKeyLogTypeError = "error";

  LogActionParser() : BaseScriptEventParser(ScriptEventNames::Log) {}

 protected:
  LogAction ParseEvent(const Attributes::AttrPtr<Attributes::Attr>& data) override;
};

}  // namespace Lanternfold::ScriptEvents
