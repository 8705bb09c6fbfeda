// Scene files and the build list. Input: one byte picking the reader, then the text. A scene
// file reads and builds its roots or fails with SerializationError naming the file; the build
// list gives plain, distinct scene names or fails the same way.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/AssetTestHost.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/SceneAsset.hpp"
#include "platform/engyn/assets/SceneFiles.hpp"
#include "platform/engyn/assets/tests/TestTypes.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using namespace Engyn;

namespace {

// The build list is read from a folder: one of this process's own.
const std::filesystem::path& ListFolder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("fuzz_scene_files_" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  HeadlessHost& host = AssetTestHost();
  const std::string_view json(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] % 2 == 0) {
    try {
      Ref<SceneAsset> scene = SceneAsset::FromJson(json, "Fuzz", "fuzz.scene.json");
      FuzzCheck(static_cast<bool>(scene), "a scene file read to nothing");
      for (Ref<SceneObject>& root : scene->BuildRoots()) Destroy(root);
      Destroy(scene);
    } catch (const SerializationError& e) {
      FuzzCheck(std::string_view(e.what()).starts_with("fuzz.scene.json"), "a scene error names no file");
    }
  } else {
    { std::ofstream(ListFolder() / SceneFiles::BuildListFile, std::ios::binary | std::ios::trunc) << json; }
    try {
      const std::vector<std::string> names = SceneFiles::ReadBuildList(ListFolder());
      std::set<std::string> seen;
      for (const auto& name : names) {
        FuzzCheck(
            !name.empty() && name.find('/') == std::string::npos && name.find('\0') == std::string::npos,
            "a build list name that is not plain");
        FuzzCheck(seen.insert(name).second, "a build list name twice");
      }
    } catch (const SerializationError&) {
    }
  }
  host.Step();  // applies the destructions
  return 0;
}
