#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

class EngineObject;
class SceneObject;

// The engine's data files: templates (.tpl.json), scenes (.scene.json) and configuration
// assets (.asset.json), read strictly. An unknown key, field, "$type" or reference is an
// error naming the file and the JSON path (a JSON pointer such as "/root/components/1/_speed").
//
// Template: {"root": object}. Object: {"name", "active", "layer" (a name or 0-31), "tag", "components":
// [{"$type": "Type", field: value, ...}], "children": [object, ...]}, or a nested template
// {"template": "res:path", "name", "active", "set": {"relPath:Type.field": value}}, copied in
// at load. A reference field holds a string: "a/b" is an object by path from the root ("" the
// root itself; in scene files the path starts at a root's name) and the field's declared type
// picks the component ("a/b#1" the second match); "res:path" is a resource; null is none.
// Configuration asset: {"$type": "Type", field: value, ...}; its references are resources.
class DataFiles {
 public:
  // Not cached; `fileForMessages` names the text in errors. Throws SerializationError.
  static Ref<SceneObject> ReadTemplate(std::string_view json, const std::string& fileForMessages);
  static Ref<ScriptableObject> ReadAsset(std::string_view json, std::string name,
                                         const std::string& fileForMessages);
  // {"$type": full type name, then the fields in order}. References are written as resources
  // ("res:path"); one to any other object throws SerializationError, as does a field kind
  // data files cannot hold.
  static std::string WriteAsset(const ScriptableObject& asset, bool pretty = true);
};

namespace detail {
struct SceneDocument;

// The whole file; throws IOError naming it.
std::string ReadWholeFile(const std::filesystem::path& file);

// The JSON reader's error as a message may carry it: the file's text it quotes (its last token,
// which may be the whole file) in its logged form.
std::string JsonErrorText(const std::exception& e);

// Told of the file's top object as soon as it exists, before its fields are read, so files
// that refer to each other in a cycle find it.
using OnCreated = std::function<void(const std::shared_ptr<EngineObject>&)>;
Ref<SceneObject> ReadTemplate(std::string_view json, const std::string& file, const OnCreated& onCreated);
Ref<ScriptableObject> ReadAsset(std::string_view json, const std::string& file, std::string name,
                                const OnCreated& onCreated);
[[nodiscard]] std::shared_ptr<const SceneDocument> ParseScene(std::string_view json, const std::string& file);
std::vector<Ref<SceneObject>> BuildScene(const SceneDocument& scene);

// Resource lookups for references, implemented by Resources: every object at `path` a
// reference may pick (a template's root, then the root's components; the asset; ...), and the
// template to nest (null when absent; `loading` set when it is being read, i.e. it would
// contain itself).
std::vector<std::shared_ptr<EngineObject>> ResourceCandidates(std::string_view path);
Ref<SceneObject> TemplateToNest(std::string_view path, bool& loading);
// True the first time a damaged picture at `path` is reported in this engine's resources.
bool FirstReportOfDamagedPicture(std::string_view path);
}  // namespace detail

}  // namespace Engyn
