#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "framework/utils/Func.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "framework/utils/PriorityQueue.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Utils {

// Routines by priority, one level after another: the routines of a level run side by side,
// each stepped once per frame whatever it yields, and the next level starts when all have
// ended. Default starters are called at each level with its priority. `PriorityCoroutineAction<>`
// has int priorities. The list must outlive a run it started; a run works on a copy of the
// levels and keeps its own routines, so runs may overlap (a restart runs the list again).
template <class T = int>
class PriorityCoroutineAction : public PriorityQueue<T, Func<Engyn::Routine>> {
  using Base = PriorityQueue<T, Func<Engyn::Routine>>;

 public:
  using Starter = Func<Engyn::Routine>;
  using DefaultStarter = Func<Engyn::Routine, T>;
  static constexpr const char* NoRunnerMessage = "Please specify a coroutine runner in the constructor";

  using Base::Add;
  using Base::Remove;

  explicit PriorityCoroutineAction(std::shared_ptr<ICoroutineRunner> runner = nullptr)
      : _runner(std::move(runner)) {}
  // Copies the levels and the runner; the default starters stay with the original.
  PriorityCoroutineAction(const PriorityCoroutineAction& other) : Base(other), _runner(other._runner) {}

  // A default starter, unless it is there already.
  void Add(DefaultStarter action) {
    if (std::find(_defaultActions.begin(), _defaultActions.end(), action) == _defaultActions.end())
      _defaultActions.push_back(std::move(action));
  }
  void Remove(const DefaultStarter& action) {
    auto it = std::find(_defaultActions.begin(), _defaultActions.end(), action);
    if (it != _defaultActions.end()) _defaultActions.erase(it);
  }

  // Starts RunCoroutine on the runner; InvalidOperationError without one.
  void Run() {
    if (!_runner) throw Engyn::InvalidOperationError(NoRunnerMessage);
    _runner->StartCoroutine(RunCoroutine());
  }

  // A level with routines takes at least one frame; an empty level takes none.
  Engyn::Routine RunCoroutine() {
    const Base snapshot(*this);
    std::vector<Engyn::Routine> itrs;
    // Starters that give no routine add nothing to wait for.
    auto add = [&itrs](Engyn::Routine routine) {
      if (routine) itrs.push_back(std::move(routine));
    };
    for (const auto& [priority, queue] : snapshot.Queues()) {
      itrs.clear();
      for (const auto& start : queue) {
        if (start) add(start());
      }
      const std::vector<DefaultStarter> defaults = _defaultActions;
      for (const auto& start : defaults) {
        if (start) add(start(priority));
      }
      while (!itrs.empty()) {
        for (size_t i = itrs.size(); i-- > 0;) {
          if (!itrs[i].MoveNext()) itrs.erase(itrs.begin() + static_cast<std::ptrdiff_t>(i));
        }
        co_yield nullptr;
      }
    }
  }

  PriorityCoroutineAction Clone() const { return PriorityCoroutineAction(*this); }

 private:
  std::shared_ptr<ICoroutineRunner> _runner;
  std::vector<DefaultStarter> _defaultActions;
};

}  // namespace Lanternfold::Utils
