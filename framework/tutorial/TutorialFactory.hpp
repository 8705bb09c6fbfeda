#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/server-sync/ICommandQueue.hpp"
#include "framework/tutorial/ITutorialConfig.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Tutorial {

// Builds a Tutorial from its configuration; one that disables state syncing gets an observer
// that holds the queue's sync back while it runs. The queue is looked up at the first such
// tutorial: injected, it would be resolved while a logged-in start is still resolving it.
class TutorialFactory : public Engyn::Object, public ITutorialFactory {
 public:
  std::shared_ptr<ITutorial> Create(const ITutorialConfig& config) override;
  void SetCommandQueue(std::shared_ptr<ServerSync::ICommandQueue> queue) { _commandQueue = std::move(queue); }

  std::shared_ptr<ServerSync::ICommandQueue> _commandQueue;
};

}  // namespace Lanternfold::Tutorial
