/*
 * Reads the list of scene names in a folder, checks it, and registers a builder for each scene
 * with the scene manager. Checking and parsing finish before the first registration, so bad input
 * throws without a partial list.
 */
#include "platform/engyn/assets/SceneFiles.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/SceneAsset.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"
#include "platform/engyn/scene/SceneManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Engyn {

namespace fs = std::filesystem;

namespace {
// The names become file names: no folders, no way out of the scenes folder.
bool IsPlainName(const std::string& name) {
  // The leading dot test covers "." and ".." as well as hidden files. "Main" passes; "../Main" and
  // "C:Main" do not.
  if (name.empty() || name.front() == '.') return false;
  return std::none_of(name.begin(), name.end(),
                      [](char c) { return c == '/' || c == '\\' || c == '\0' || c == ':'; });
}
}  // namespace

std::vector<std::string> SceneFiles::ReadBuildList(const fs::path& folder) {
  const fs::path file = folder / BuildListFile;
  const std::string where = file.string();
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(detail::ReadWholeFile(file));
  } catch (const nlohmann::json::exception& e) {
    // Only JSON errors are reworded here; a failure to read the file passes through as thrown.
    throw SerializationError(where + ": not valid JSON: " + detail::JsonErrorText(e));
  }
  if (!doc.is_array()) throw SerializationError(where + ": /: expected a list of scene names");
  std::vector<std::string> names;
  for (size_t i = 0; i < doc.size(); ++i) {
    // The position in the list as a JSON path: a fault in the second entry is reported at "/1".
    const std::string path = "/" + std::to_string(i);
    if (!doc[i].is_string()) throw SerializationError(where + ": " + path + ": expected a scene name");
    std::string name = doc[i].get<std::string>();
    if (!IsPlainName(name))
      throw SerializationError(where + ": " + path + ": \"" + LoggedText(name) +
                               "\" is not a plain scene name");
    if (std::find(names.begin(), names.end(), name) != names.end())
      throw SerializationError(where + ": " + path + ": \"" + LoggedText(name) + "\" is listed twice");
    names.push_back(std::move(name));
  }
  return names;
}

int SceneFiles::RegisterBuildList(const fs::path& folder) {
  std::vector<std::string> names = ReadBuildList(folder);
  // Every file is read first, so a broken one leaves the build list as it was.
  std::vector<Ref<SceneAsset>> scenes;
  for (const auto& name : names) scenes.push_back(SceneAsset::FromFile(folder / (name + Extension), name));
  for (size_t i = 0; i < names.size(); ++i) {
    Ref<SceneAsset> scene = scenes[i];
    // The lambda holds its own reference to the asset, which keeps the parsed document alive after
    // `scenes` is gone. Objects are built only when the lambda is called.
    SceneManager::AddToBuildList(names[i], [scene] { return scene->BuildRoots(); });
  }
  return static_cast<int>(names.size());
}

}  // namespace Engyn
