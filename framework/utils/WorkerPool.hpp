#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/utils/IWorkExecutor.hpp"

namespace Lanternfold::Utils {

// A fixed set of worker threads taking posted items in order. The destructor runs what is
// still queued, then joins the threads.
class WorkerPool final : public IWorkExecutor {
 public:
  explicit WorkerPool(int threads);
  ~WorkerPool() override;
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void Post(std::function<void()> work) override;

 private:
  void Loop();

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::function<void()>> _queue;
  bool _stopping = false;
  std::vector<std::thread> _threads;
};

}  // namespace Lanternfold::Utils
