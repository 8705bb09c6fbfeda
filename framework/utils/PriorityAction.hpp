#pragma once
#include "framework/utils/PriorityQueue.hpp"
#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::Utils {

// Listeners by priority: Run calls the highest priority first and, within one, in the order
// they were added. Default actions are called at each level, with its priority, before the
// level's listeners. `PriorityAction<>` is the list with int priorities. Main thread only.
template <class T = int>
class PriorityAction : public PriorityQueue<T, Engyn::Action<>> {
  using Base = PriorityQueue<T, Engyn::Action<>>;

 public:
  using Base::Add;
  using Base::Remove;

  PriorityAction() = default;
  // Copies the levels; the default actions stay with the original.
  PriorityAction(const PriorityAction& other) : Base(other) {}
  PriorityAction& operator=(const PriorityAction& other) {
    Base::operator=(other);
    return *this;
  }

  void Add(Engyn::Action<T> action) { _defaultAction += std::move(action); }
  void Remove(const Engyn::Action<T>& action) { _defaultAction -= action; }

  // Works on a copy of the levels taken now: listeners added or removed by a listener take
  // effect at the next run. A listener that throws ends the run.
  void Run() {
    const Base snapshot(*this);
    for (const auto& [priority, queue] : snapshot.Queues()) {
      if (!_defaultAction.Empty()) _defaultAction.Raise(priority);
      for (const auto& action : queue) {
        if (action) action();
      }
    }
  }

  PriorityAction Clone() const { return PriorityAction(*this); }

 private:
  Engyn::Event<T> _defaultAction;
};

}  // namespace Lanternfold::Utils
