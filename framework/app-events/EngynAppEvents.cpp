#include "framework/app-events/EngynAppEvents.hpp"

namespace Lanternfold::AppEvents {

void EngynAppEvents::OnApplicationPause(bool paused) {
  if (paused)
    TriggerWillGoBackground();
  else
    TriggerWasOnBackground();
}

void EngynAppEvents::OnApplicationQuit() {
  TriggerWillGoBackground();
}

}  // namespace Lanternfold::AppEvents
