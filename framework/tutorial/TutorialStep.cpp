/*
 * Drives one step's action, starting it on demand, passing time to it only if it can be updated,
 * and resetting it.
 */
#include "framework/tutorial/TutorialStep.hpp"

namespace Lanternfold::Tutorial {

TutorialStep::TutorialStep(const ITutorialStepConfig& config)
    : _name(config.Name()),
      _isCheckpoint(config.IsCheckpoint()),
      _enabled(config.Enabled()),
      _action(config.Action()),
      _updateableAction(dynamic_cast<Utils::IDeltaUpdateable<float>*>(_action.get())) {}

void TutorialStep::Start() {
  if (!_enabled) return;
  // Starting a running step again resets its action first.
  Reset();
  if (_action) _action->Start();
  _running = true;
}

void TutorialStep::Reset() {
  if (!_running) return;
  if (_action) _action->Reset();
  _running = false;
}

void TutorialStep::Update(float elapsed) {
  // A completed step neither starts its action nor receives more time.
  if (Completed()) return;
  if (!_running) {
    Start();
    if (!_running) return;
  }
  if (_updateableAction) _updateableAction->Update(elapsed);
}

}  // namespace Lanternfold::Tutorial
