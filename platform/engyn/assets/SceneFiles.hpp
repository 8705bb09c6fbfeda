#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace Engyn {

// The scenes shipped in "<content>/Scenes": "build.json" lists the build order
// (["Loading", "Main", ...]; index 0 is the loading scene) and "<Name>.scene.json" holds each.
class SceneFiles {
 public:
  static constexpr const char* FolderName = "Scenes";
  static constexpr const char* BuildListFile = "build.json";
  static constexpr const char* Extension = ".scene.json";

  // The names build.json lists, checked: plain file names, none repeated. Throws IOError or
  // SerializationError naming the file and the JSON path.
  static std::vector<std::string> ReadBuildList(const std::filesystem::path& folder);
  // Reads every scene file of the build list and adds them to the running engine's build
  // list, in order; returns how many. Throws as ReadBuildList, and for a scene file that is
  // missing or not a scene file.
  static int RegisterBuildList(const std::filesystem::path& folder);
};

}  // namespace Engyn
