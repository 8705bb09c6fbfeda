#pragma once
#include <string>

// The board's screenshot file: two names the player's screenshot index alternates between, so the
// picture being shared is never the one being written.
class ScreenShotFile {
 public:
  static constexpr const char* KScreenShotFileName = "ScreenShot_{0}.png";

  // "ScreenShot_<index>.png" with the player's screenshot index, in the persistent data folder
  // with fullPath.
  static std::string GetScreenShotPath(bool fullPath = true);
};
