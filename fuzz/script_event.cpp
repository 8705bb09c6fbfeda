// The script-event bus fed (name, JSON arguments) pairs as scripts and server names bring them:
// the first line is the name, the rest the arguments. Nothing escapes but the JSON reader's own
// failures, a refused name never reaches a listener, and every listener stays registered.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/script-events/BaseScriptEventParser.hpp"
#include "framework/script-events/ScriptEventNames.hpp"
#include "framework/script-events/ScriptEventProcessor.hpp"
#include "fuzz/FuzzCheck.hpp"

using namespace Lanternfold;
using namespace Lanternfold::ScriptEvents;

namespace {

struct Action : Engyn::Object {
  std::string Type;
  std::string Message;
};

class ActionParser : public Attributes::IAttrObjParser<Action> {
 public:
  Action Parse(const Attributes::AttrPtr<Attributes::Attr>& data) override {
    Action a;
    if (data && data->IsDic()) {
      auto dic = data->AsDic();
      a.Type = dic->GetValue("type")->ToString();
      a.Message = dic->GetValue("message")->ToString();
    }
    return a;
  }
};

struct Bus {
  ScriptEventProcessor processor;
  Engyn::Subscription all, named, typed;
  std::string lastName;
  int heard = 0;

  Bus() {
    const char* actions[] = {ScriptEventNames::RunScript,   ScriptEventNames::Log,
                             ScriptEventNames::Wait,        ScriptEventNames::ServerCommand,
                             ScriptEventNames::ServerTrack, ScriptEventNames::Alert};
    for (const char* name : actions)
      processor.RegisterParser(
          std::make_shared<ScriptEventParser<Action>>(name, std::make_shared<ActionParser>()));
    all = processor.RegisterHandler(ScriptEventHandler([this](const std::string& name, const ScriptArgs&) {
      lastName = name;
      ++heard;
    }));
    named =
        processor.RegisterHandler("again", ScriptEventArgsHandler([this](const ScriptArgs& args) {
                                    processor.Process("again", args);  // a script that posts its own trigger
                                  }));
    typed = processor.ActionProcessor()->RegisterHandler<Action>(Engyn::Action<const Action&>(
        [](const Action& a) { FuzzCheck(a.Type.size() < (1u << 24), "a parsed field of a bounded input"); }));
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Bus bus;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t cut = input.find('\n');
  const std::string name(input.substr(0, cut));
  Attributes::AttrPtr<Attributes::Attr> args;
  if (cut != std::string_view::npos) {
    try {
      args = Attributes::JsonAttrParser().ParseString(input.substr(cut + 1));
    } catch (const std::exception&) {
      return 0;  // malformed JSON is the reader's to refuse
    }
  }
  const int before = bus.heard;
  bus.lastName.clear();
  bus.processor.Process(name, args);
  if (name.size() > ScriptEventProcessor::MaxNameLength)
    FuzzCheck(bus.heard == before, "a refused name was heard");
  FuzzCheck(bus.processor.ActionProcessor()->Depth() == 0, "depth restored");
  return 0;
}
