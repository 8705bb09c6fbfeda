#pragma once
#include <functional>

// Runs a play action when the player may play; otherwise shows the lives popup first and runs
// the play action or the other one once it has closed.
class ILivesUIFlowHelper {
 public:
  virtual ~ILivesUIFlowHelper() = default;
  virtual void HandleFlowWithLivesPopup(std::function<void()> hasLivesAction,
                                        std::function<void()> noLivesAction) = 0;
};
