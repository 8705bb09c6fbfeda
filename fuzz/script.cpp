// The script readers fed JSON as scripts and server tables bring it: the condition family, the
// step-script parser and the wait parser. A condition or wait that does not read fails with an
// exception of the system's own kind, a script that does not read is a script of no steps, and
// nothing overflows the stack.
#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/script-events/ScriptConditions.hpp"
#include "framework/script-events/ScriptEventNames.hpp"
#include "framework/script-events/ScriptEventProcessor.hpp"
#include "framework/script-events/ScriptModelParser.hpp"
#include "framework/script-events/WaitActionParser.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold;
using namespace Lanternfold::ScriptEvents;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto conditions = ScriptConditions::BaseParser();
  static ScriptModelParser scripts;
  static ScriptEventProcessor processor;
  static bool loaded = [] {
    processor.RegisterParser(std::make_shared<WaitActionParser>(&processor));
    return true;
  }();
  (void)loaded;
  Attributes::AttrPtr<Attributes::Attr> input;
  try {
    input =
        Attributes::JsonAttrParser().ParseString(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
    return 0;  // malformed JSON is the reader's to refuse
  }
  try {
    if (ScriptConditionPtr condition = conditions->Parse(input)) {
      (void)condition->Matches("event.app.quit", input);
      (void)ScriptConditions::Text(condition);
    }
  } catch (const Engyn::Exception&) {
  }
  std::shared_ptr<ScriptModel> script = scripts.Parse(input);
  FuzzCheck(script != nullptr, "a script is always read");
  FuzzCheck(script->Steps.size() <= static_cast<size_t>(ScriptModelParser::MaxSteps), "steps are bounded");
  (void)script->ToString();
  try {
    (void)processor.Parse(ScriptEventNames::Wait, input);
  } catch (const Engyn::Exception&) {
  }
  return 0;
}
