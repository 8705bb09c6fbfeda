#pragma once
#include "framework/app-events/BaseAppEvents.hpp"

namespace Lanternfold::AppEvents {

// The desktop player's component: the engine's pause (a minimised window) runs the
// will-go-background list, its resume the was-on-background list, and the app's quit the
// will-go-background list, so what is saved on the way to the background is saved on the way out.
class EngynAppEvents : public BaseAppEvents {
  ENGYN_TYPE(EngynAppEvents, (BaseAppEvents))
 protected:
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};

}  // namespace Lanternfold::AppEvents
