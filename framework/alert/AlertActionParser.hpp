#pragma once
#include <cstddef>

#include "framework/alert/AlertAction.hpp"
#include "framework/script-events/BaseScriptEventParser.hpp"

namespace Lanternfold::ScriptEvents {
class IScriptEventProcessor;
}

namespace Lanternfold::Alert {

// Reads "action.alert" from its argument dictionary; the nested actions are parsed by the script
// processor. The arguments come from scripts and the back end, so they are bounded: a longer
// title or message, more buttons, or a "buttons" that is not a list refuses the action with one
// log line.
class AlertActionParser : public ScriptEvents::BaseScriptEventParser<AlertAction> {
 public:
  static constexpr const char* AttrKeyId = "id";
  static constexpr const char* AttrKeyTitle = "title";
  static constexpr const char* AttrKeyMessage = "message";
  static constexpr const char* AttrKeySignature = "signature";
  static constexpr const char* AttrKeyButtons = "buttons";
  static constexpr const char* AttrKeyActions = "actions";
  static constexpr const char* AttrKeyInput = "input";

  // Bytes of UTF-8.
  static constexpr size_t MaxTitleLength = 256;
  static constexpr size_t MaxMessageLength = 4096;
  static constexpr size_t MaxButtons = 8;

  explicit AlertActionParser(ScriptEvents::IScriptEventProcessor& scriptProcessor);

 protected:
  AlertAction ParseEvent(const Attributes::AttrPtr<Attributes::Attr>& data) override;

 private:
  ScriptEvents::IScriptEventProcessor& _scriptProcessor;
};

}  // namespace Lanternfold::Alert
