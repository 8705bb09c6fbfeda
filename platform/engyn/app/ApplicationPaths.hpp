#pragma once
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace Engyn {

// The app's folders, as the framework's paths manager reads them. UTF-8 texts.
struct ApplicationPaths {
  static constexpr const char* AppFolderName = "mossglyphs";
  static constexpr const char* StreamingAssetsFolder = "StreamingAssets";

  std::string dataPath;             // the shipped content folder
  std::string persistentDataPath;   // writable, kept across launches
  std::string streamingAssetsPath;  // "<content>/StreamingAssets"
  std::string temporaryCachePath;   // the persistent path again: the framework keeps its caches there

  // Persistent folder `persistent`, content folder `content`.
  static ApplicationPaths ForFolders(const std::filesystem::path& persistent,
                                     const std::filesystem::path& content);
  // The desktop defaults: DefaultPersistentDataPath() and FindContentPath().
  static ApplicationPaths Desktop();

  using GetEnv = std::function<const char*(const char* name)>;
  // "$XDG_DATA_HOME/mossglyphs" when that is an absolute path, else "~/.local/share/mossglyphs".
  static std::string DefaultPersistentDataPath(const GetEnv& getEnv = {});
  // "content" beside the executable, else in the source tree, else in the working folder.
  static std::string FindContentPath();
  static std::string FindContentPath(const std::filesystem::path& executableFolder,
                                     const std::filesystem::path& sourceFolder);

  // Reads "--data-dir DIR" or "--data-dir=DIR" (the last one wins; relative to the working
  // folder). Other arguments are left to their owners. `args` excludes the program name.
  // Throws ArgumentError when the folder is missing.
  void ApplyCommandLine(std::span<const char* const> args);
  void SetPersistentDataPath(const std::filesystem::path& folder);
};

}  // namespace Engyn
