#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/script-events/IScriptEventSerializer.hpp"
#include "framework/script-events/ScriptEventProcessor.hpp"

namespace Lanternfold::GUIControl::Tests {

// The real script-event processor with a listener of every named event and a count of the
// typed records (other than named events) its action processor carried.
struct RecordingScriptEvents {
  struct Raised {
    std::string Name;
    ScriptEvents::ScriptArgs Arguments;
  };

  std::shared_ptr<ScriptEvents::ScriptEventProcessor> processor =
      std::make_shared<ScriptEvents::ScriptEventProcessor>();
  std::vector<Raised> raised;
  int typed = 0;

  RecordingScriptEvents() {
    _all = processor->RegisterHandler(ScriptEvents::ScriptEventHandler(
        [this](const std::string& name, const ScriptEvents::ScriptArgs& args) {
          raised.push_back({name, args});
        }));
    _typed = processor->ActionProcessor()->RegisterHandler<Engyn::Object>(
        Engyn::Action<const Engyn::Object&>([this](const Engyn::Object& ev) {
          if (!dynamic_cast<const ScriptEvents::ScriptEvent*>(&ev)) ++typed;
        }));
  }

 private:
  Engyn::Subscription _all;
  Engyn::Subscription _typed;
};

}  // namespace Lanternfold::GUIControl::Tests
