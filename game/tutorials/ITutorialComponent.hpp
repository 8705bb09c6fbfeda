#pragma once
#include "framework/tutorial/ITutorialComponent.hpp"

// The game's tutorial components are the engine's, and the screens that watch them may also
// tell them their state.
class ITutorialComponent : public virtual Lanternfold::Tutorial::ITutorialComponent {
 public:
  virtual void SetCompleted(bool completed) = 0;
};
