#include "framework/engine-extensions/GameObjectExtension.hpp"

#include "framework/engine-extensions/CameraExtension.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/events/BoxCollider.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/Engine.hpp"

namespace Lanternfold::Base {

using Engyn::Ref;
using Engyn::SceneObject;

void GameObjectExtension::LogMissing(const Engyn::TypeInfo& type, const SceneObject& obj) {
  Log::e([&] {
    return "Expected to find component of type " + type.FullName() + " but found none." + obj.ToString();
  });
}

void GameObjectExtension::SetRecursiveActive(SceneObject& obj, bool active) {
  Visit(obj, [&](SceneObject& o) {
    o.SetActive(active);
    return false;
  });
}

void GameObjectExtension::SetRecursiveColliderActive(SceneObject& obj, bool active) {
  Visit(obj, [&](SceneObject& o) {
    if (Ref<Engyn::BoxCollider> c = o.GetComponent<Engyn::BoxCollider>()) c->SetEnabled(active);
    return false;
  });
}

Ref<SceneObject> GameObjectExtension::GetChildRecursive(SceneObject& obj, std::string_view name) {
  Ref<SceneObject> found;
  Visit(obj, [&](SceneObject& o) {
    if (o.Name() != name) return false;
    found = Ref<SceneObject>(&o);
    return true;
  });
  return found;
}

void GameObjectExtension::GetChildrenRecursive(SceneObject& obj, std::string_view name,
                                               std::vector<Ref<SceneObject>>& outList) {
  Visit(obj, [&](SceneObject& o) {
    if (o.Name() == name) outList.emplace_back(&o);
    return false;
  });
}

void GameObjectExtension::GetChildrenWithTagRecursive(SceneObject& obj, std::string_view tag,
                                                      std::vector<Ref<SceneObject>>& outList) {
  Visit(obj, [&](SceneObject& o) {
    if (o.CompareTag(tag)) outList.emplace_back(&o);
    return false;
  });
}

void GameObjectExtension::SetLayerRecursively(SceneObject& obj, int layer) {
  Visit(obj, [&](SceneObject& o) {
    o.SetLayer(layer);
    return false;
  });
}

std::string GameObjectExtension::GetFullPath(const SceneObject& obj) {
  std::vector<const SceneObject*> chain;
  for (const SceneObject* o = &obj; o; o = ParentOf(*o)) chain.push_back(o);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    path += '/';
    path += (*it)->Name();
  }
  return path;
}

void GameObjectExtension::RemoveChildren(SceneObject& obj, bool includeInactive) {
  for (const auto& t : obj.GetComponentsInChildren<Engyn::Transform>(includeInactive))
    if (&t->GetSceneObject() != &obj) Engyn::Destroy(&t->GetSceneObject());
}

void GameObjectExtension::DestroyAnyway(SceneObject& obj) {
  if (Engyn::App::Current().IsPlaying())
    Engyn::Destroy(&obj);
  else
    Engyn::DestroyImmediate(&obj);
}

Ref<Engyn::Camera> GameObjectExtension::GetRenderingCamera(const SceneObject& obj) {
  return CameraExtension::GetRenderingCameraByLayer(obj.Layer());
}

}  // namespace Lanternfold::Base
