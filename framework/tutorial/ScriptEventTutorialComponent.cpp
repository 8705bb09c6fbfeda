/*
 * Waits for a named script event by registering with the event processor, giving itself as the
 * condition and OnEvent as the handler. Matches compares the name alone, so the event's arguments
 * play no part.
 */
#include "framework/tutorial/ScriptEventTutorialComponent.hpp"

#include "framework/dependency/Services.hpp"

namespace Lanternfold::Tutorial {

bool ScriptEventTutorialComponent::Matches(const std::string& name,
                                           const Attributes::AttrPtr<Attributes::Attr>&) {
  return name == _triggerId;
}

void ScriptEventTutorialComponent::Start() {
  std::shared_ptr<ScriptEvents::IScriptEventProcessor> processor = _processor.lock();
  // Components live in configuration data, which the container does not make.
  if (!processor) processor = Dependency::Services::Find<ScriptEvents::IScriptEventProcessor>();
  // Without a processor nothing is registered and the start passes without an error.
  if (!processor) return;
  _processor = processor;
  // shared_from_this needs the component to be owned by a shared_ptr already.
  _registration = processor->RegisterHandler(
      shared_from_this(),
      ScriptEvents::ScriptEventHandler::Bind(this, &ScriptEventTutorialComponent::OnEvent));
}

void ScriptEventTutorialComponent::Reset() {
  std::shared_ptr<ScriptEvents::IScriptEventProcessor> processor = _processor.lock();
  if (!processor) return;
  // Binds the same object and method as Start did, to name the handler being removed.
  processor->UnregisterHandler(
      ScriptEvents::ScriptEventHandler::Bind(this, &ScriptEventTutorialComponent::OnEvent));
  _registration.Reset();
}

void ScriptEventTutorialComponent::OnEvent(const std::string&, const ScriptEvents::ScriptArgs&) {
  _completed = true;
}

}  // namespace Lanternfold::Tutorial
