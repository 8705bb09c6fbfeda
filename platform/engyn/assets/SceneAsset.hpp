#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engyn/core/EngineObject.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

class SceneObject;

namespace detail {
struct SceneDocument;
}

// A scene file (.scene.json): {"roots": [object, ...]} with objects as in templates and
// references that start at a root's name ("Root/Child"). Read once; each load builds fresh
// objects from it.
class SceneAsset final : public EngineObject {
  ENGYN_TYPE(SceneAsset, (EngineObject))
 public:
  // Throws IOError when the file cannot be read and SerializationError (naming the file) when
  // it is not a scene file.
  static Ref<SceneAsset> FromFile(const std::filesystem::path& file, std::string name);
  static Ref<SceneAsset> FromJson(std::string_view json, std::string name, std::string fileForMessages);

  // The scene's root objects as templates, ready to be placed in a scene. Throws
  // SerializationError naming the file and the JSON path of the first fault.
  std::vector<Ref<SceneObject>> BuildRoots() const;

 private:
  std::shared_ptr<const detail::SceneDocument> _document;
};

}  // namespace Engyn
