/*
 * Drives a tutorial as a state machine. Start puts it into Waiting, Update polls first the trigger
 * and later the active step, and both lead to Advance, which ends a finished step and starts the
 * next. Within one run _activeStepIndex only grows, so Run can jump ahead but not back. Observers
 * are told synchronously and may call back in, which is why pointers are copied locally around
 * notifications.
 */
#include "framework/tutorial/Tutorial.hpp"

#include <algorithm>

#include "framework/tutorial/TutorialStep.hpp"

namespace Lanternfold::Tutorial {

// The cast yields null for a trigger that takes no updates. It reads _trigger, so _trigger must
// stay declared before _updateableTrigger.
Tutorial::Tutorial(const ITutorialConfig& config)
    : _name(config.Name()),
      _enabled(config.Enabled()),
      _repeatable(config.Repeatable()),
      _trigger(config.Trigger()),
      _updateableTrigger(dynamic_cast<Utils::IDeltaUpdateable<float>*>(_trigger.get())) {
  for (const auto& step : config.Steps())
    if (step) _steps.push_back(std::make_shared<TutorialStep>(*step));
  for (const auto& observer : config.Observers())
    if (observer) AddObserver(observer->Observer());
}

// The copy shares ownership, so an observer removed midway stays alive and still hears this
// moment, while one added midway hears only later ones.
template <class F>
void Tutorial::Notify(F&& f) {
  // Observers may add or remove observers while they are told.
  const auto observers = _observers;
  for (const auto& observer : observers) f(*observer);
}

void Tutorial::AddObserver(std::shared_ptr<ITutorialObserver> observer) {
  if (!observer) return;
  auto same = [&](const auto& o) { return o.get() == observer.get(); };
  if (std::none_of(_observers.begin(), _observers.end(), same)) _observers.push_back(std::move(observer));
}

void Tutorial::RemoveObserver(const ITutorialObserver* observer) {
  std::erase_if(_observers, [&](const auto& o) { return o.get() == observer; });
}

void Tutorial::Start() {
  if (!_enabled) return;
  // A waiting tutorial has its trigger started already; starting again only rewinds the indices.
  if (_state == StateType::Waiting) {
    _activeStepIndex = _checkpointIndex = -1;
  } else {
    Stop();
    _state = StateType::Waiting;
    if (_trigger) _trigger->Start();
  }
  // Without a trigger the first step starts here, within Start: the index goes from -1 to 0.
  if (!_trigger) Advance();
}

void Tutorial::Update(float elapsed) {
  if (!_enabled) return;
  if (_state == StateType::Running) {
    // A step can be complete before its first update, for instance when its action finishes in
    // Start; it is then not updated at all.
    if (_activeStep && !_activeStep->Completed()) {
      _activeStep->Update(elapsed);
      if (!_activeStep->Completed()) return;
    }
    Advance();
  } else if (_state == StateType::Waiting) {
    if (_trigger && !_trigger->Completed()) {
      if (_updateableTrigger) _updateableTrigger->Update(elapsed);
      if (!_trigger->Completed()) return;
    }
    if (_trigger) _trigger->Reset();
    Advance();
  }
}

void Tutorial::Stop() {
  if (_state == StateType::Running && _activeStep) _activeStep->Reset();
  if (_state == StateType::Waiting && _trigger) _trigger->Reset();
  _state = StateType::Stopped;
  _activeStepIndex = _checkpointIndex = -1;
}

void Tutorial::Reset() {
  // Observers are told before Stop, while the state and step index are still those of the
  // interrupted run.
  Notify([this](ITutorialObserver& o) { o.OnReset(this); });
  Stop();
}

bool Tutorial::Advance() {
  EndActiveStep();
  ++_activeStepIndex;
  return StartActiveStep();
}

void Tutorial::EndActiveStep() {
  if (!_activeStep || !_activeStep->Completed()) return;
  auto step = _activeStep;
  // Told before the step is reset, so observers still see it completed.
  Notify([&](ITutorialObserver& o) { o.OnStepCompleted(this, step.get()); });
  step->Reset();
  _activeStep = nullptr;
}

bool Tutorial::StartActiveStep() {
  // Running past the last step completes the tutorial. With no steps this happens at index 0, and
  // OnTriggered is not sent.
  if (_activeStepIndex < 0 || _activeStepIndex >= static_cast<int>(_steps.size())) {
    _state = StateType::Completed;
    Notify([this](ITutorialObserver& o) { o.OnCompleted(this); });
    _observers.clear();
    return false;
  }
  // Sent only for the first step of a run, since later steps find the state already Running.
  if (_state != StateType::Running) Notify([this](ITutorialObserver& o) { o.OnTriggered(this); });
  _state = StateType::Running;
  // One checkpoint per step start, also when a jump passes several.
  for (int i = _activeStepIndex; i > _checkpointIndex; --i) {
    // Searches backwards for the latest checkpoint not yet reported. With _checkpointIndex 0 and a
    // jump to step 3, where 1 and 2 are checkpoints and 3 is not, only 2 is reported.
    if (!_steps[static_cast<size_t>(i)]->IsCheckpoint()) continue;
    const std::string checkpoint = _steps[static_cast<size_t>(i)]->Name();
    Notify([&](ITutorialObserver& o) { o.OnCheckpointReached(this, checkpoint); });
    _checkpointIndex = i;
    break;
  }
  _activeStep = _steps[static_cast<size_t>(_activeStepIndex)];
  _activeStep->Start();
  auto step = _activeStep;
  Notify([&](ITutorialObserver& o) { o.OnStepStarted(this, step.get()); });
  return true;
}

int Tutorial::FindStep(const std::string& stepName) const {
  // An empty name means the first step. Of several steps with one name, the first is found.
  if (stepName.empty()) return _steps.empty() ? -1 : 0;
  for (size_t i = 0; i < _steps.size(); ++i)
    if (_steps[i]->Name() == stepName) return static_cast<int>(i);
  return -1;
}

bool Tutorial::Run(const std::string& stepName) {
  if (!_enabled) return false;
  const int index = FindStep(stepName);
  if (index == -1) return false;
  // The step asked for is already active, so it counts as success and is not restarted.
  if (index == _activeStepIndex) return true;
  if (index < _activeStepIndex) return false;
  if (!_activeStep && _trigger) _trigger->Reset();
  EndActiveStep();
  _activeStepIndex = index;
  return StartActiveStep();
}

}  // namespace Lanternfold::Tutorial
