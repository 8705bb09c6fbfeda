#include "framework/engine-extensions/EngynObjectExtensions.hpp"

#include <string>

#include "framework/base/Log.hpp"
#include "framework/engine-extensions/GameObjectExtension.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace Lanternfold::Base {

using Engyn::Ref;
using Engyn::SceneObject;

SceneObject& EngynObjectExtensions::AddAsChild(SceneObject& parent, SceneObject& child) {
  child.GetTransform().SetParent(&parent.GetTransform(), true);
  return child;
}

SceneObject& EngynObjectExtensions::AddAsChildRelative(SceneObject& parent, SceneObject& child) {
  AddAsChild(parent, child);
  Engyn::Transform& t = child.GetTransform();
  Engyn::Vector3 position = t.Position();
  Engyn::Quaternion rotation = t.Rotation();
  t.SetLocalPosition(position);
  t.SetLocalRotation(rotation);
  return child;
}

Ref<SceneObject> EngynObjectExtensions::FindOrCreateChildGameObject(SceneObject& obj, std::string_view name) {
  if (Ref<SceneObject> found = GameObjectExtension::GetChildRecursive(obj, name)) return found;
  return SceneObject::Create(std::string(name), obj.GetTransform());
}

void EngynObjectExtensions::LogNull(const Engyn::TypeInfo& type, const std::string& suffix) {
  Log::e([&] {
    return "[ERROR] [" + std::to_string(Engyn::Time::frameCount()) + "] object [" + type.FullName() +
           "] is null" + suffix;
  });
}

void EngynObjectExtensions::DestroyAfterThisSeconds(Engyn::EngineObject* obj, float delaySeconds) {
  if (!obj) return;
  Engyn::Destroy(obj, delaySeconds);
}

void EngynObjectExtensions::NukeItFromOrbit(Engyn::EngineObject* obj) {
  if (Engyn::App::Current().IsEditor()) {
    Engyn::DestroyImmediate(obj);
    return;
  }
  throw Engyn::InvalidOperationError(
      "NukeItFromOrbit calls the engine's immediate destruction (DestroyImmediate), which only editor "
      "scripts "
      "may use.");
}

}  // namespace Lanternfold::Base
