#include "framework/tutorial/ScriptEventTutorialComponent.hpp"

#include "framework/dependency/Services.hpp"

namespace Lanternfold::Tutorial {

bool ScriptEventTutorialComponent::Matches(const std::string& name,
                                           const Attributes::AttrPtr<Attributes::Attr>&) {
  return name == _triggerId;
}

void ScriptEventTutorialComponent::Start() {
  // Components live in configuration data, which the container does not make.
  if (!_processor) _processor = Dependency::Services::Find<ScriptEvents::IScriptEventProcessor>();
  if (!_processor) return;
  _registration = _processor->RegisterHandler(
      shared_from_this(),
      ScriptEvents::ScriptEventHandler::Bind(this, &ScriptEventTutorialComponent::OnEvent));
}

void ScriptEventTutorialComponent::Reset() {
  if (!_processor) return;
  _processor->UnregisterHandler(
      ScriptEvents::ScriptEventHandler::Bind(this, &ScriptEventTutorialComponent::OnEvent));
  _registration.Reset();
}

void ScriptEventTutorialComponent::OnEvent(const std::string&, const ScriptEvents::ScriptArgs&) {
  _completed = true;
}

}  // namespace Lanternfold::Tutorial
