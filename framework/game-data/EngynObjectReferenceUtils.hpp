#pragma once
#include <string>
#include <string_view>

namespace Lanternfold::GameData {

class EngynObjectReferenceUtils {
 public:
  static constexpr std::string_view ResourcesFolder = "Resources/";

  // What follows the last "Resources/" of the path, without its extension ("a/Resources/b/c.png"
  // gives "b/c"); false, leaving `strippedPath` unspecified, when there is no "Resources/".
  [[nodiscard]] static bool TryStripResourcesPath(std::string_view fullPath, std::string& strippedPath);
};

}  // namespace Lanternfold::GameData
