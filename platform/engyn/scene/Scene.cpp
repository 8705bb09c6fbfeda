/*
 * Sets up a scene with no roots and hands out its root list.
 */
#include "platform/engyn/scene/Scene.hpp"

#include "platform/engyn/scene/SceneObject.hpp"

namespace Engyn {

Scene::Scene(Engine& engine, std::string name, int buildIndex, int handle, bool persistent)
    : _engine(&engine),
      _name(std::move(name)),
      _buildIndex(buildIndex),
      _handle(handle),
      _persistent(persistent) {}

// Returns a list of its own, so the caller can walk it while roots change.
std::vector<Ref<SceneObject>> Scene::GetRootObjects() const {
  std::vector<Ref<SceneObject>> out;
  out.reserve(_roots.size());
  for (const auto& r : _roots) out.emplace_back(r);
  return out;
}

}  // namespace Engyn
