#pragma once
#include <string_view>

#include "framework/app-events/IAppEvents.hpp"

namespace Lanternfold::AppEvents {

// The app-wide operations on the app events.
class AppEventsExtension {
 public:
  // Runs the game-will-restart list, then asks the engine to load the scene in single mode
  // (replacing the loaded scenes) at the next frame.
  static void RestartGame(IAppEvents& events, int sceneIndex = 0);
  static void RestartGame(IAppEvents& events, std::string_view sceneName);
};

}  // namespace Lanternfold::AppEvents
