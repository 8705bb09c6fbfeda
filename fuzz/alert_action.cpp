// "action.alert" as scripts and the back end send it, through the script bus to the alert bridge:
// JSON arguments. Nothing escapes but the JSON reader's own failures, a shown alert stays within
// the bounds, and pressing each of its buttons runs at most its own action.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "framework/alert/AlertActionParser.hpp"
#include "framework/alert/AlertBridge.hpp"
#include "framework/alert/FakeAlertView.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/script-events/ScriptEventNames.hpp"
#include "framework/script-events/ScriptEventProcessor.hpp"
#include "fuzz/FuzzCheck.hpp"

using namespace Lanternfold;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Attributes::AttrPtr<Attributes::Attr> args;
  try {
    args =
        Attributes::JsonAttrParser().ParseString(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
    return 0;  // malformed JSON is the reader's to refuse
  }
  // A bus of its own per input: pressed alerts may show nested ones, which the prototype keeps.
  auto prototype = std::make_shared<Alert::FakeAlertView>();
  auto scripts = std::make_shared<ScriptEvents::ScriptEventProcessor>();
  scripts->RegisterBridge(std::make_shared<Alert::AlertBridge>(prototype));
  scripts->Process(ScriptEvents::ScriptEventNames::Alert, args);
  FuzzCheck(prototype->Shown().size() <= 1, "one action shows at most one alert");
  if (!prototype->Shown().empty()) {
    auto shown = prototype->Shown().front();
    FuzzCheck(shown->Title.size() <= Alert::AlertActionParser::MaxTitleLength, "title bound");
    FuzzCheck(shown->Message.size() <= Alert::AlertActionParser::MaxMessageLength, "message bound");
    FuzzCheck(shown->Buttons.size() <= Alert::AlertActionParser::MaxButtons, "button bound");
    // The press runs the button's action: a nested alert adds at most one more.
    const int32_t button = size ? static_cast<int32_t>(data[size - 1] % 10) - 1 : 0;
    shown->Press(button);
    FuzzCheck(shown->Disposed, "a pressed script alert is disposed");
    FuzzCheck(prototype->Shown().size() <= 2, "one press runs one action");
  }
  scripts->Dispose();
  return 0;
}
