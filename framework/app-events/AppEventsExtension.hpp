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
  // Ends the app: calls the application-quit listeners, raises the app's quit notice, on Android asks the
  // activity to finish and remove its task, then asks the engine to quit (the host's loop ends; the process
  // is not exited here).
  static void KillGame(IAppEvents& events);
  // Leaves the game without ending it: on Android the activity's task goes to the back; where no
  // task can be sent back (the desktop), the app is asked to quit.
  static void QuitGame(IAppEvents& events);
};

}  // namespace Lanternfold::AppEvents
