#pragma once
#include <memory>
#include <optional>

#include "framework/server-sync/ICommandQueue.hpp"
#include "framework/tutorial/ITutorialObserver.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Tutorial {

// Keeps the command queue from syncing the player's state while its tutorial runs, and gives
// back the flag the queue had at the trigger when the tutorial completes or resets.
class NonSyncingTutorialObserver : public Engyn::Object, public ITutorialObserver {
 public:
  explicit NonSyncingTutorialObserver(std::shared_ptr<ServerSync::ICommandQueue> commandQueue)
      : _commandQueue(std::move(commandQueue)) {}

  void OnStepStarted(ITutorial*, ITutorialStep*) override {}
  void OnStepCompleted(ITutorial*, ITutorialStep*) override {}
  void OnCheckpointReached(ITutorial*, const std::string&) override {}
  void OnTriggered(ITutorial* tutorial) override {
    if (!tutorial || !_commandQueue) return;
    _previousAutoSyncState = _commandQueue->AutoSyncEnabled();
    _commandQueue->SetAutoSyncEnabled(false);
  }
  void OnCompleted(ITutorial* tutorial) override { Restore(tutorial); }
  void OnReset(ITutorial* tutorial) override { Restore(tutorial); }

 private:
  void Restore(ITutorial* tutorial) {
    if (!tutorial || !_previousAutoSyncState) return;
    if (_commandQueue) _commandQueue->SetAutoSyncEnabled(*_previousAutoSyncState);
    _previousAutoSyncState.reset();
  }

  std::shared_ptr<ServerSync::ICommandQueue> _commandQueue;
  std::optional<bool> _previousAutoSyncState;
};

}  // namespace Lanternfold::Tutorial
