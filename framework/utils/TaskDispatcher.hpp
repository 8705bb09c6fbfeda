#pragma once
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

#include "framework/utils/IWorkExecutor.hpp"
#include "framework/utils/Task.hpp"

namespace Lanternfold::Utils {

// Runs tasks on worker threads, at most `maxSimultaneousTasks` at a time, and their
// completions on the main thread in Update(). Dispatch may be called from any thread.
// Two locks, never held together: the pending lock (pending queue and running count) and the
// completed lock (completed queue).
class TaskDispatcher {
 public:
  // Without an executor the dispatcher runs its own pool of `maxSimultaneousTasks` threads.
  explicit TaskDispatcher(int maxSimultaneousTasks, std::shared_ptr<IWorkExecutor> executor = nullptr);
  // Drops the tasks still pending and waits for the running ones, which use this object.
  ~TaskDispatcher();
  TaskDispatcher(const TaskDispatcher&) = delete;
  TaskDispatcher& operator=(const TaskDispatcher&) = delete;

  void Dispatch(std::shared_ptr<Task> task);
  // Main thread: runs the completions of the tasks finished since the last call, in order.
  void Update();
  // The worker's entry point for one task.
  void RunTask(const std::shared_ptr<Task>& task);

 private:
  // Hands the task to the executor; its slot is already counted.
  void Post(std::shared_ptr<Task> task);

  int _numRunningTasks = 0;
  const int _maxSimultaneousTasks;
  std::deque<std::shared_ptr<Task>> _pendingTasks;
  std::deque<std::shared_ptr<Task>> _completedTasks;
  std::mutex _pendingLock;
  std::mutex _completedLock;
  std::condition_variable _idle;  // signalled when the running count drops to 0
  bool _closing = false;
  std::shared_ptr<IWorkExecutor> _executor;
};

}  // namespace Lanternfold::Utils
