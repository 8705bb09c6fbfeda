/*
 * Runs routines from a list that Update walks front to back, with Step advancing each by one
 * yield. New and nested routines go to the front, behind the walk's position, so they take their
 * first step in the next update. A nested routine then runs ahead of the one waiting for it, which
 * can resume in the same pass.
 */
#include "framework/utils/UpdateCoroutineRunner.hpp"

#include <utility>

#include "framework/base/Format.hpp"

namespace Lanternfold::Utils {

using Engyn::YieldValue;

UpdateCoroutineRunner::UpdateCoroutineRunner(std::shared_ptr<IUpdateScheduler> scheduler)
    : _scheduler(std::move(scheduler)), _registration(std::make_shared<UpdateableForwarder>(this)) {
  if (_scheduler) _scheduler->Add(_registration, UpdateableTimeMode::GameTimeUnscaled, 0);
}

UpdateCoroutineRunner::~UpdateCoroutineRunner() {
  if (_scheduler) _scheduler->Remove(_registration.get());
  // The scheduler was given shared ownership of the forwarder, which may therefore outlive this
  // runner.
  _registration->Detach();
}

Engyn::Routine UpdateCoroutineRunner::StartCoroutine(Engyn::Routine enumerator) {
  if (!enumerator) return nullptr;
  auto node = std::make_shared<CoroutineNode>();
  node->Enumerator = enumerator;
  _listCoroutines.push_front(std::move(node));
  return enumerator;
}

void UpdateCoroutineRunner::StopCoroutine(const Engyn::Routine& handler) {
  if (!handler) return;
  for (auto it = _listCoroutines.begin(); it != _listCoroutines.end(); ++it) {
    if (!(*it)->Removed && (*it)->Enumerator == handler) {
      Erase(it);
      return;
    }
  }
}

void UpdateCoroutineRunner::Erase(std::list<Node>::iterator it) {
  // During a walk the node is only marked, so the walk's saved successor stays valid; the walk
  // drops it when it gets there.
  if (_walking) {
    (*it)->Removed = true;
  } else {
    _listCoroutines.erase(it);
  }
}

void UpdateCoroutineRunner::Update() {
  // Restores the flag even when a step throws. In an Update called from within a step, previous is
  // true.
  struct WalkGuard {
    bool& walking;
    bool previous;
    ~WalkGuard() { walking = previous; }
  } guard{_walking, _walking};
  _walking = true;
  for (auto it = _listCoroutines.begin(); it != _listCoroutines.end();) {
    // Advanced before the step, since current may be erased below.
    auto current = it++;
    CoroutineNode& node = **current;
    if (!node.Removed) {
      if (node.WaitForCoroutine) {
        if (!node.WaitForCoroutine->Finished) continue;
        node.WaitForCoroutine.reset();
      }
      Step(current);
    }
    // Only the outermost walk erases; an inner one could free the node the outer is standing on.
    if (node.Removed && !guard.previous) _listCoroutines.erase(current);
  }
}

void UpdateCoroutineRunner::Step(std::list<Node>::iterator it) {
  Node node = *it;  // kept while the step runs, whatever the step stops
  if (!node->Enumerator.MoveNext()) {
    // The waiting node shares ownership of this one, so it can read the flag after the list has
    // dropped it.
    node->Finished = true;
    Erase(it);
    return;
  }
  const YieldValue& current = node->Enumerator.Current();
  switch (current.GetKind()) {
    case YieldValue::Kind::NextFrame:
      return;
    case YieldValue::Kind::Routine: {
      if (!current.Nested()) return;  // a yielded none counts as nothing
      auto nested = std::make_shared<CoroutineNode>();
      nested->Enumerator = Engyn::Routine(current.Nested());
      node->WaitForCoroutine = nested;
      _listCoroutines.push_front(std::move(nested));
      return;
    }
    default:
      throw InvalidYieldStatementException(Format(InvalidYieldMessage, current.TypeName()));
  }
}

}  // namespace Lanternfold::Utils
