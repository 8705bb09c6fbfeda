#pragma once
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/IUpdateable.hpp"
#include "framework/utils/UpdateableForwarder.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Base {

// Lets other threads hand work to the main thread: Add queues from any thread, and each
// update runs, on the main thread, the actions queued before it began. The lock is held only
// to append or to take the batch, never while an action runs, so an action may Add.
class MainThreadActionDispatcher : public Engyn::Object, public Utils::IUpdateable {
 public:
  MainThreadActionDispatcher();
  ~MainThreadActionDispatcher() override;
  MainThreadActionDispatcher(const MainThreadActionDispatcher&) = delete;
  MainThreadActionDispatcher& operator=(const MainThreadActionDispatcher&) = delete;

  static void DescribeDependencies(Dependency::InjectionDescriptor<MainThreadActionDispatcher>& d) {
    d.Property(&MainThreadActionDispatcher::Scheduler, &MainThreadActionDispatcher::SetScheduler,
               Dependency::RequiredDependency());
  }

  const std::shared_ptr<Utils::IUpdateScheduler>& Scheduler() const { return _scheduler; }
  // Moves the registration (every pass, unscaled) to the new scheduler; none removes it.
  void SetScheduler(std::shared_ptr<Utils::IUpdateScheduler> scheduler);

  // Any thread; none is ignored.
  void Add(Engyn::Action<> action);
  void Update() override { DispatchPending(); }
  // Runs the batch in the order added. An action that throws does not stop the rest of the
  // batch: the first exception is rethrown after it, later ones are logged.
  void DispatchPending();

 private:
  std::vector<Engyn::Action<>> _pendingActions;
  std::mutex _lock;
  std::atomic<size_t> _count{0};
  std::shared_ptr<Utils::IUpdateScheduler> _scheduler;
  std::shared_ptr<Utils::UpdateableForwarder> _registration;
};

}  // namespace Lanternfold::Base
