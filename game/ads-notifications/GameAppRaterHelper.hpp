#pragma once
#include "platform/engyn/core/Object.hpp"

// The store-rating prompt's counter. No store prompt exists in this build.
class GameAppRaterHelper : public Engyn::Object {
 public:
  // A first-time completion counts towards the prompt.
  virtual void OnLevelCompleted(bool firstTime) { (void)firstTime; }
};
