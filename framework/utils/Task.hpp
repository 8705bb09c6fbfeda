#pragma once
#include <atomic>
#include <functional>

namespace Lanternfold::Utils {

// A unit of work for the TaskDispatcher: the work runs on a worker thread, the completion
// (if any) later on the main thread. The flags are atomic: workers read them while the main
// thread may cancel.
class Task {
 public:
  using WorkAction = std::function<void()>;

  explicit Task(WorkAction workAction) : Task(std::move(workAction), nullptr) {}
  Task(WorkAction workAction, WorkAction completionAction)
      : _workAction(std::move(workAction)),
        _completionAction(std::move(completionAction)),
        _haveCompletionAction(static_cast<bool>(_completionAction)) {}
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;

  void Run() {
    if (_workAction) _workAction();
  }
  void Cancel() { SetIsCancelled(true); }
  // Runs the completion unless the task was cancelled or has none.
  void OnFinished() {
    if (!isCancelled() && haveCompletionAction() && _completionAction) _completionAction();
  }

  bool isCancelled() const { return _isCancelled.load(std::memory_order_acquire); }
  void SetIsCancelled(bool value) { _isCancelled.store(value, std::memory_order_release); }
  bool haveCompletionAction() const { return _haveCompletionAction.load(std::memory_order_acquire); }
  void SetHaveCompletionAction(bool value) { _haveCompletionAction.store(value, std::memory_order_release); }

 private:
  WorkAction _workAction;
  WorkAction _completionAction;
  std::atomic<bool> _isCancelled{false};
  std::atomic<bool> _haveCompletionAction;
};

}  // namespace Lanternfold::Utils
