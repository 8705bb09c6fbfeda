/*
 * Runs posted work on threads that share one mutex-guarded queue and sleep while it is empty.
 */
#include "framework/utils/WorkerPool.hpp"

#include <algorithm>

namespace Lanternfold::Utils {

WorkerPool::WorkerPool(int threads) {
  int count = std::max(1, threads);
  _threads.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) _threads.emplace_back([this] { Loop(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(_mutex);
    // Set under the lock, so a worker about to sleep cannot miss the wake-up.
    _stopping = true;
  }
  _wake.notify_all();
  for (std::thread& t : _threads) t.join();
}

void WorkerPool::Post(std::function<void()> work) {
  {
    std::lock_guard lock(_mutex);
    _queue.push_back(std::move(work));
  }
  _wake.notify_one();
}

void WorkerPool::Loop() {
  while (true) {
    std::function<void()> work;
    {
      std::unique_lock lock(_mutex);
      _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
      if (_queue.empty()) return;  // stopping, and nothing left
      work = std::move(_queue.front());
      _queue.pop_front();
    }
    // Runs unlocked, so other workers can take items and the work itself may call Post.
    work();
  }
}

}  // namespace Lanternfold::Utils
