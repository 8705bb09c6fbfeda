/*
 * Parses a scene file once into a read-only document, from which each BuildRoots call makes a new
 * set of root objects.
 */
#include "platform/engyn/assets/SceneAsset.hpp"

#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Engyn {

Ref<SceneAsset> SceneAsset::FromFile(const std::filesystem::path& file, std::string name) {
  return FromJson(detail::ReadWholeFile(file), std::move(name), file.string());
}

Ref<SceneAsset> SceneAsset::FromJson(std::string_view json, std::string name, std::string fileForMessages) {
  auto asset = std::make_shared<SceneAsset>();
  asset->_document = detail::ParseScene(json, fileForMessages);
  asset->SetName(std::move(name));
  return Ref<SceneAsset>(std::move(asset));
}

std::vector<Ref<SceneObject>> SceneAsset::BuildRoots() const {
  // Dereferenced unchecked: only FromJson fills _document, so the asset has to come from there or
  // from FromFile.
  return detail::BuildScene(*_document);
}

}  // namespace Engyn
