/*
 * Starts queued actions and drops them once finished, with the mode fixed at construction deciding
 * whether an unfinished action holds back the rest.
 */
#include "game/board/ActionManager.hpp"

void ActionManager::Add(std::shared_ptr<PooledAction> action) {
  // Null is kept out here, so the update loops dereference entries without a check.
  if (action) _actions.push_back(std::move(action));
}

void ActionManager::Update() {
  switch (_behaviour) {
    case UpdateBehaviour::Pooled:
      UpdatePooled();
      break;
    case UpdateBehaviour::Concurrent:
      UpdateConcurrent();
      break;
    default:
      break;
  }
}

void ActionManager::UpdatePooled() {
  while (!_actions.empty()) {
    // Held by value: a step may clear the queue while it starts.
    std::shared_ptr<PooledAction> action = _actions.front();
    if (!action->IsStarted()) action->Start();
    // An unfinished front action blocks those behind it; a finished one lets the next start in
    // this same call.
    if (!action->IsFinished()) return;
    if (!_actions.empty() && _actions.front() == action) _actions.pop_front();
  }
}

void ActionManager::UpdateConcurrent() {
  for (size_t i = 0; i < _actions.size();) {
    std::shared_ptr<PooledAction> action = _actions[i];
    if (!action->IsStarted()) action->Start();
    // After an erase the next action slides into index i, so i advances only when nothing is
    // erased.
    if (i < _actions.size() && _actions[i] == action && action->IsFinished())
      _actions.erase(_actions.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  }
}
