#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engyn/assets/AsyncResourceLoad.hpp"
#include "platform/engyn/assets/AudioClip.hpp"
#include "platform/engyn/assets/Font.hpp"
#include "platform/engyn/assets/SceneAsset.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/TextAsset.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/EngineObject.hpp"
#include "platform/engyn/scene/Component.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

class SceneObject;

// Kinds of resource files, by their double extension.
enum class AssetKind : uint8_t {
  Template = 1,            // .tpl.json: an object tree, inert, copied by Instantiate
  Scene = 2,               // .scene.json
  ConfigurationAsset = 4,  // .asset.json: a ScriptableObject
  Text = 8,                // .txt, .json, .bytes
  Texture = 16,            // .png (with an optional meta file .png.json): a Texture2D and its Sprite
  Audio = 32,              // .wav, .ogg (with an optional meta file .wav.json / .ogg.json): an AudioClip
  Font = 64,               // .font.json: a Font naming its face files
};
const char* AssetKindName(AssetKind kind);

struct ResourceEntry {
  std::string path;  // under the resources folder, "/" separated, without the kind's extension
  AssetKind kind;
  std::filesystem::path file;
};

// The running engine's resources: files under "<content>/Resources", found by exact path
// without extension ("Installers/GlobalDependencyConfigurer"), case-sensitive. Each file is
// read once, on first use; every load gives the same instance.
class Resources {
 public:
  static constexpr const char* FolderName = "Resources";

  // The resource at `path` as a T: a template gives its root object or the root's first T
  // component, a configuration asset, text asset or scene itself; a .png file its Texture2D or
  // its Sprite. None when there is no such
  // file or it holds no T; a file that does not load is logged as an error and gives none.
  template <class T>
  static Ref<T> Load(std::string_view path) {
    return Ref<T>::FromObject(Find(
        path, KindsFor<T>(), [](const EngineObject* o) { return dynamic_cast<const T*>(o) != nullptr; }));
  }

  // Load over a frame: the operation is done in the next frame with the same result Load
  // gives, or none and one warning naming the path. Routines can wait on it.
  template <class T>
  static std::shared_ptr<AsyncResourceLoad<T>> LoadAsync(std::string_view path) {
    auto op = std::make_shared<AsyncResourceLoad<T>>(
        std::string(path), KindsFor<T>(),
        [](const EngineObject* o) { return dynamic_cast<const T*>(o) != nullptr; });
    PendingResourceLoad::Queue(op);
    return op;
  }

  // The folder this engine reads; "<App's data path>/Resources" until set. Setting it drops
  // what was loaded (objects still held elsewhere live on).
  static void SetRoot(const std::filesystem::path& folder);
  static std::filesystem::path Root();

  // Every resource file, by path then kind, and the files of kinds the engine does not know.
  static std::vector<ResourceEntry> Entries();
  static std::vector<std::filesystem::path> UnknownFiles();
  // Loads one resource (for tools and the content check). Null when absent; throws
  // SerializationError naming the file and the JSON path when the file does not load.
  static std::shared_ptr<EngineObject> LoadOrThrow(std::string_view path, AssetKind kind);
  // The path a loaded resource (or a component of a template root) was loaded from; "" for
  // other objects.
  static std::string PathOf(const EngineObject& object);

  // Load's untyped side: the first object of the given kinds at `path` that `accept` takes.
  using Accept = bool (*)(const EngineObject*);
  static std::shared_ptr<EngineObject> Find(std::string_view path, uint8_t kinds, Accept accept);

  template <class T>
  static constexpr uint8_t KindsFor() {
    if constexpr (std::is_base_of_v<Component, T> || std::is_same_v<T, SceneObject>)
      return static_cast<uint8_t>(AssetKind::Template);
    else if constexpr (std::is_base_of_v<ScriptableObject, T>)
      return static_cast<uint8_t>(AssetKind::ConfigurationAsset);
    else if constexpr (std::is_base_of_v<TextAsset, T>)
      return static_cast<uint8_t>(AssetKind::Text);
    else if constexpr (std::is_base_of_v<SceneAsset, T>)
      return static_cast<uint8_t>(AssetKind::Scene);
    else if constexpr (std::is_same_v<T, Texture2D> || std::is_same_v<T, Sprite>)
      return static_cast<uint8_t>(AssetKind::Texture);
    else if constexpr (std::is_same_v<T, AudioClip>)
      return static_cast<uint8_t>(AssetKind::Audio);
    else if constexpr (std::is_same_v<T, Font>)
      return static_cast<uint8_t>(AssetKind::Font);
    else
      return 0xff;
  }
};

}  // namespace Engyn
