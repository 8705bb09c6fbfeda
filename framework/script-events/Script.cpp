/*
 * Drives a list of steps through one index: -1 is idle, 0 up to the count is running, and the
 * count or more is finished. Each step reports to OnStepFinished, which moves the index and starts
 * the next step.
 */
#include "framework/script-events/Script.hpp"

#include <utility>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::ScriptEvents {

Script::Script(IScriptEventProcessor* processor, const ScriptModel& model) : Script(processor, model.Steps) {}

Script::Script(IScriptEventProcessor* dispatcher, const std::vector<ScriptStepModel>& stepModels)
    : _processor(dispatcher) {
  if (!_processor) throw Engyn::ArgumentNullError("dispatcher");
  _steps.reserve(stepModels.size());
  for (const auto& model : stepModels) _steps.push_back(std::make_shared<ScriptStep>(_processor, model));
  Reset();
}

std::shared_ptr<ScriptStep> Script::CurrentStep() const {
  return IsRunning() ? _steps[static_cast<size_t>(_currentStepNum)] : nullptr;
}

// Run does not rewind: after three steps the index is 3, so another Run without Reset only calls
// the finished callback. An empty script finishes inside this call.
void Script::Run(Engyn::Action<> finished) {
  if (IsRunning()) throw Engyn::InvalidOperationError("Already running.");
  _finished = std::move(finished);
  ++_currentStepNum;
  RunCurrentStep();
}

void Script::Reset() {
  // The step is reset first, since CurrentStep gives none once the index is -1.
  if (auto step = CurrentStep()) step->Reset();
  _currentStepNum = -1;
}

void Script::RunCurrentStep() {
  // The finished callback may drop the last holder of this script.
  std::shared_ptr<Script> self = weak_from_this().lock();
  std::shared_ptr<ScriptStep> step = CurrentStep();
  if (!step) {
    if (_finished) _finished();
    return;
  }
  if (StepStarted) StepStarted();
  step->Run(ScriptStep::Callback::Bind(this, &Script::OnStepFinished));
}

void Script::OnStepFinished(Decision decision, const std::string& name, const ScriptArgs& args) {
  std::shared_ptr<Script> self = weak_from_this().lock();
  if (StepFinished) StepFinished(decision, name, args);
  // Any decision but Forward steps back: from step 2 to step 1, while step 0 is held at 0 and runs
  // again.
  _currentStepNum += decision == Decision::Forward ? 1 : -1;
  if (_currentStepNum < 0) _currentStepNum = 0;
  RunCurrentStep();
}

std::string Script::ToString() const {
  std::string text = "[Script:";
  for (size_t i = 0; i < _steps.size(); ++i) {
    if (i > 0) text += ", ";
    text += _steps[i]->ToString();
  }
  return text + "]";
}

}  // namespace Lanternfold::ScriptEvents
