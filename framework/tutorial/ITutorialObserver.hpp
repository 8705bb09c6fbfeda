#pragma once
#include <string>

namespace Lanternfold::Tutorial {

class ITutorial;
class ITutorialStep;

// Told of a tutorial's moments; a null tutorial or step is a caller's fault.
class ITutorialObserver {
 public:
  virtual ~ITutorialObserver() = default;
  virtual void OnStepStarted(ITutorial* tutorial, ITutorialStep* step) = 0;
  virtual void OnStepCompleted(ITutorial* tutorial, ITutorialStep* step) = 0;
  virtual void OnCheckpointReached(ITutorial* tutorial, const std::string& checkpoint) = 0;
  virtual void OnTriggered(ITutorial* tutorial) = 0;
  virtual void OnCompleted(ITutorial* tutorial) = 0;
  virtual void OnReset(ITutorial* tutorial) = 0;
};

}  // namespace Lanternfold::Tutorial
