/*
 * Hands tasks to an executor while slots are free and queues the rest. Dispatch takes a slot and
 * posts; RunTask then runs the task, queues it for its completion, gives the slot back and passes
 * it to the next pending task. Update later runs the queued completions on its caller's thread.
 */
#include "framework/utils/TaskDispatcher.hpp"

#include <algorithm>
#include <exception>

#include "framework/utils/WorkerPool.hpp"
#include "platform/engyn/core/Debug.hpp"

namespace Lanternfold::Utils {

TaskDispatcher::TaskDispatcher(int maxSimultaneousTasks, std::shared_ptr<IWorkExecutor> executor)
    : _maxSimultaneousTasks(maxSimultaneousTasks), _executor(std::move(executor)) {
  if (!_executor) _executor = std::make_shared<WorkerPool>(std::clamp(maxSimultaneousTasks, 1, 64));
}

TaskDispatcher::~TaskDispatcher() {
  std::unique_lock lock(_pendingLock);
  _closing = true;
  _pendingTasks.clear();
  _idle.wait(lock, [this] { return _numRunningTasks == 0; });
}

void TaskDispatcher::Post(std::shared_ptr<Task> task) {
  _executor->Post([this, task = std::move(task)] { RunTask(task); });
}

void TaskDispatcher::Dispatch(std::shared_ptr<Task> task) {
  if (!task) return;
  {
    std::lock_guard lock(_pendingLock);
    if (_closing) return;
    if (_numRunningTasks >= _maxSimultaneousTasks) {
      _pendingTasks.push_back(std::move(task));
      return;
    }
    ++_numRunningTasks;
  }
  // Posted outside the lock, so an executor may run the item at once.
  Post(std::move(task));
}

void TaskDispatcher::RunTask(const std::shared_ptr<Task>& task) {
  // An exception that escaped would skip the slot release below and leave the destructor waiting.
  // A task that threw still gets its completion.
  try {
    task->Run();
  } catch (const std::exception& e) {
    Engyn::Debug::LogException(e);
  } catch (...) {
    Engyn::Debug::LogError("TaskDispatcher: a task threw an unknown exception");
  }
  // Must come before the slot is released: once the count is 0 the destructor may finish and take
  // this queue with it.
  if (!task->isCancelled() && task->haveCompletionAction()) {
    std::lock_guard lock(_completedLock);
    _completedTasks.push_back(task);
  }
  std::shared_ptr<Task> next;
  {
    std::lock_guard lock(_pendingLock);
    --_numRunningTasks;
    // At most one pending task per finished one; cancelled ones are dropped on the way.
    while (!_closing && _numRunningTasks < _maxSimultaneousTasks && !_pendingTasks.empty()) {
      std::shared_ptr<Task> candidate = std::move(_pendingTasks.front());
      _pendingTasks.pop_front();
      if (candidate->isCancelled()) continue;
      next = std::move(candidate);
      // Counted before the lock is released, so the destructor keeps waiting until the task posted
      // below has run.
      ++_numRunningTasks;
      break;
    }
    // Notified under the lock: once the destructor sees zero, no worker touches this object.
    if (_numRunningTasks == 0) {
      _idle.notify_all();
      return;
    }
  }
  if (next) Post(std::move(next));
}

void TaskDispatcher::Update() {
  std::deque<std::shared_ptr<Task>> finished;
  {
    std::lock_guard lock(_completedLock);
    if (_completedTasks.empty()) return;
    // Swapped out so that completions run without the lock and may call Dispatch; tasks finishing
    // meanwhile wait for the next Update.
    finished.swap(_completedTasks);
  }
  for (const std::shared_ptr<Task>& task : finished) {
    if (!task->isCancelled()) task->OnFinished();
  }
}

}  // namespace Lanternfold::Utils
