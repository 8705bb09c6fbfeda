/*
 * Turns a full asset path into the extensionless path below its last resources folder.
 */
#include "framework/game-data/EngynObjectReferenceUtils.hpp"

namespace Lanternfold::GameData {

bool EngynObjectReferenceUtils::TryStripResourcesPath(std::string_view fullPath, std::string& strippedPath) {
  const size_t at = fullPath.rfind(ResourcesFolder);
  if (at == std::string_view::npos) return false;
  std::string_view rest = fullPath.substr(at + ResourcesFolder.size());
  // The extension is the last file name's only.
  const size_t slash = rest.rfind('/');
  const size_t dot = rest.rfind('.');
  // In "v1.2/icon" the dot at 2 comes before the slash at 4, so it belongs to a folder and nothing
  // is cut.
  if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash))
    rest = rest.substr(0, dot);
  strippedPath.assign(rest);
  return true;
}

}  // namespace Lanternfold::GameData
