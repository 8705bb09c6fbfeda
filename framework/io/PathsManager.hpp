#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Lanternfold::IO {

// The app's folders as the engine reports them, and the actions that wait for them.
// The temporary data path is the persistent data path itself, so nothing under it is cleared
// between launches. Main thread only.
class PathsManager {
 public:
  // Each fails with "Uninitialized PathsManager" before Init.
  static const std::string& DataPath();
  static const std::string& AppPersistentDataPath();
  static const std::string& StreamingAssetsPath();
  static const std::string& TemporaryDataPath();

  static bool IsInit();
  // Reads the engine's paths, then runs the waiting actions once, in the order they were added.
  // A later call reads the paths again and runs nothing.
  static void Init();
  // At once after Init; otherwise during Init.
  static void CallOnLoaded(std::function<void()> action);
  static std::string Combine(const std::string& path1, const std::string& path2);

  // Back to not initialised, waiting actions dropped (tests).
  static void ResetForTests();

 private:
  static const std::string& Checked(const std::string& path);
};

}  // namespace Lanternfold::IO
