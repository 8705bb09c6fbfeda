/*
 * Runs a step as a small state machine in which a stored callback means "running". Run stores it,
 * starts listening if there is a forward condition, and posts the event; OnEvent tests what is
 * heard, and Finish ends the run.
 */
#include "framework/script-events/ScriptStep.hpp"

#include <utility>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::ScriptEvents {

ScriptStep::ScriptStep(IScriptEventProcessor* processor, ScriptStepModel model)
    : _model(std::move(model)), _processor(processor) {
  if (!_processor) throw Engyn::ArgumentNullError("processor");
}

ScriptStep::~ScriptStep() = default;

void ScriptStep::Run(Callback finished) {
  if (_callback) throw Engyn::InvalidOperationError("Step already running.");
  _callback = std::move(finished);
  if (_model.Forward) {
    // Listening starts before the post, so an event raised while the step's own is processed can
    // already move it forward.
    std::weak_ptr<ScriptStep> self = weak_from_this();
    _listening = _processor->RegisterHandler(
        ScriptEventHandler::Keyed(this, "OnEvent", [self](const std::string& name, const ScriptArgs& args) {
          // Held for the call: finishing may drop the script that owns the step.
          if (auto step = self.lock()) step->OnEvent(name, args);
        }));
  }
  _processor->Process(_model.Name, _model.Arguments);
  _eventRaised = true;
  // The callback is tested again because a listener may have reset the step during the post.
  if (!_model.Forward && _callback) Finish(Decision::Forward, std::string(), ScriptArgs());
}

void ScriptStep::OnEvent(const std::string& name, const ScriptArgs& args) {
  // A listener removed during a processing still hears the rest of it.
  if (!_callback) return;
  // Forward is tested first, so an event that matches both conditions moves the script on.
  if (_model.Forward && _model.Forward->Matches(name, args))
    Finish(Decision::Forward, name, args);
  else if (_eventRaised && _model.Backward && _model.Backward->Matches(name, args))
    Finish(Decision::Backward, name, args);
}

void ScriptStep::Finish(Decision decision, const std::string& name, const ScriptArgs& args) {
  // Moved out and cleared before the call, so the callback may run this same step again without
  // "Step already running."
  Callback callback = std::move(_callback);
  Reset();
  if (callback) callback(decision, name, args);
}

void ScriptStep::Reset() {
  _listening.Reset();
  _callback = Callback();
  _eventRaised = false;
}

std::string ScriptStep::ToString() const {
  return "[ScriptStep: Event=" + _model.Name + "," +
         (_model.Arguments ? _model.Arguments->ToString() : std::string()) +
         " Forward=" + ScriptConditions::Text(_model.Forward) +
         " Backward=" + ScriptConditions::Text(_model.Backward) + "]";
}

}  // namespace Lanternfold::ScriptEvents
