/*
 * Runs a list of components one after another, with `_currentIndex` marking the one in progress.
 */
#include "framework/tutorial/SequenceTutorialComponent.hpp"

namespace Lanternfold::Tutorial {

ITutorialComponent* SequenceTutorialComponent::Current() const {
  if (_currentIndex < 0 || _currentIndex >= static_cast<int>(_components.size())) return nullptr;
  return _components[static_cast<size_t>(_currentIndex)].get();
}

void SequenceTutorialComponent::Start() {
  _currentIndex = 0;
  if (auto* current = Current()) current->Start();
}

void SequenceTutorialComponent::Update(float elapsed) {
  ITutorialComponent* current = Current();
  if (!current) return;
  // Moves on by at most one component per call, so three that complete at once need three updates.
  if (auto* updateable = dynamic_cast<Utils::IDeltaUpdateable<float>*>(current)) updateable->Update(elapsed);
  if (!current->Completed()) return;
  current->Reset();
  ++_currentIndex;
  if (auto* next = Current()) next->Start();
}

bool SequenceTutorialComponent::Completed() const {
  // The cast keeps the comparison signed: after Reset the index is -1, which must not count as
  // past the end. An empty list is complete as soon as Start sets 0.
  return _currentIndex >= static_cast<int>(_components.size());
}

void SequenceTutorialComponent::Reset() {
  if (auto* current = Current()) current->Reset();
  _currentIndex = -1;
}

}  // namespace Lanternfold::Tutorial
