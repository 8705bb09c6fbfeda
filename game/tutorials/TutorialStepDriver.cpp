#include "game/tutorials/TutorialStepDriver.hpp"

#include "game/tutorials/ITutorialComponent.hpp"

void TutorialStepDriver::Start() {
  _current = 0;
  _started = true;
  if (!_components.empty() && _components.front()) _components.front()->Start();
  Update();
}

void TutorialStepDriver::Update() {
  if (!_started) return;
  while (_current < _components.size()) {
    const auto& component = _components[_current];
    // A missing component (a type the data names that is not built) holds nothing up.
    if (component && !component->Completed()) return;
    ++_current;
    if (_current < _components.size() && _components[_current]) _components[_current]->Start();
  }
}

void TutorialStepDriver::Reset() {
  for (const auto& component : _components)
    if (component) component->Reset();
  _current = 0;
  _started = false;
}
