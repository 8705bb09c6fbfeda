#include "framework/utils/MainThreadActionDispatcher.hpp"

#include <exception>
#include <utility>

#include "platform/engyn/core/Debug.hpp"

namespace Lanternfold::Base {

MainThreadActionDispatcher::MainThreadActionDispatcher()
    : _registration(std::make_shared<Utils::UpdateableForwarder>(this)) {}

MainThreadActionDispatcher::~MainThreadActionDispatcher() {
  if (_scheduler) _scheduler->Remove(_registration.get());
  _registration->Detach();
}

void MainThreadActionDispatcher::SetScheduler(std::shared_ptr<Utils::IUpdateScheduler> scheduler) {
  if (_scheduler) _scheduler->Remove(_registration.get());
  _scheduler = std::move(scheduler);
  if (_scheduler) _scheduler->Add(_registration, Utils::UpdateableTimeMode::GameTimeUnscaled, 0);
}

void MainThreadActionDispatcher::Add(Engyn::Action<> action) {
  if (!action) return;
  std::lock_guard lock(_lock);
  _pendingActions.push_back(std::move(action));
  _count.store(_pendingActions.size(), std::memory_order_release);
}

void MainThreadActionDispatcher::DispatchPending() {
  // A stale zero only delays an action to the next frame; an idle frame takes no lock.
  if (_count.load(std::memory_order_acquire) == 0) return;
  std::vector<Engyn::Action<>> batch;
  {
    std::lock_guard lock(_lock);
    batch.swap(_pendingActions);
    _count.store(0, std::memory_order_release);
  }
  std::exception_ptr first;
  for (const auto& action : batch) {
    try {
      action();
    } catch (...) {
      if (!first)
        first = std::current_exception();
      else
        Engyn::Debug::LogException(std::current_exception());
    }
  }
  if (first) std::rethrow_exception(first);
}

}  // namespace Lanternfold::Base
