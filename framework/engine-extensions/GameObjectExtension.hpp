#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/Log.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/ComponentKinds.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Engyn {
class Camera;
}

namespace Lanternfold::Base {

// Finds, adds and walks components and objects of a scene object. "Subtree order" is the object
// itself, then each child in child order with its own subtree before the next. T may be an
// interface a component implements.
class GameObjectExtension {
 public:
  template <class T>
  static Engyn::Ref<T> GetOrAddComponent(Engyn::SceneObject& obj) {
    Engyn::Ref<T> c = obj.GetComponent<T>();
    return c ? c : obj.AddComponent<T>();
  }

  // The configurator runs whether the component was found or added.
  template <class T>
  static Engyn::Ref<T> AddComponentIfNotFound(Engyn::SceneObject& obj,
                                              const std::function<void(T&)>& configurator = nullptr) {
    Engyn::Ref<T> c = GetOrAddComponent<T>(obj);
    if (configurator) configurator(*c);
    return c;
  }

  // Logs an error when missing.
  template <class T>
  static Engyn::Ref<T> GetSafeComponent(Engyn::SceneObject& obj) {
    Engyn::Ref<T> c = obj.GetComponent<T>();
    if (!c) {
      LogMissing(Engyn::TypeOf<T>(), obj);
      return {};
    }
    return c;
  }

  // The T of the child found by name or "a/b" path (inactive children included).
  template <class T>
  static Engyn::Ref<T> GetChildComponent(Engyn::SceneObject& obj, std::string_view name) {
    Engyn::Ref<Engyn::Transform> child = obj.GetTransform().Find(name);
    return child ? child->GetSceneObject().GetComponent<T>() : Engyn::Ref<T>();
  }

  template <class T>
  static Engyn::Ref<T> GetInterfaceComponent(Engyn::SceneObject& obj) {
    return obj.GetComponent<T>();
  }

  // The object, then its ancestors, the nearest first.
  template <class T>
  static Engyn::Ref<T> GetParentInterfaceComponent(Engyn::SceneObject& obj) {
    for (Engyn::SceneObject* o = &obj; o; o = ParentOf(*o))
      if (Engyn::Ref<T> c = o->GetComponent<T>()) return c;
    return {};
  }
  template <class T>
  static Engyn::Ref<Engyn::SceneObject> GetParentWithComponent(Engyn::SceneObject* obj) {
    for (Engyn::SceneObject* o = Alive(obj); o; o = ParentOf(*o))
      if (o->GetComponent<T>()) return Engyn::Ref<Engyn::SceneObject>(o);
    return {};
  }
  template <class T>
  static Engyn::Ref<Engyn::SceneObject> GetParentWithInterfaceComponent(Engyn::SceneObject* obj) {
    return GetParentWithComponent<T>(obj);
  }

  // For each script component of the object and its active descendants, the T of that
  // component's object: an object with several script components adds its T once per each.
  template <class T>
  static std::vector<Engyn::Ref<T>> GetInterfaceComponentsInChildren(Engyn::SceneObject& obj) {
    std::vector<Engyn::Ref<T>> out;
    for (const auto& b : obj.GetComponentsInChildren<Engyn::Behaviour>(false)) AddScriptsInterface(*b, out);
    return out;
  }
  // The same over every active script component of the loaded scenes.
  template <class T>
  static std::vector<Engyn::Ref<T>> FindObjectsOfInterface() {
    std::vector<Engyn::Ref<T>> out;
    for (const auto& b : Engyn::SceneObject::FindComponents<Engyn::Behaviour>(false))
      AddScriptsInterface(*b, out);
    return out;
  }

  // Subtree order, inactive objects included.
  template <class T>
  static Engyn::Ref<T> GetObjectOfTypeRecursiveDown(Engyn::SceneObject& obj) {
    Engyn::Ref<T> found;
    Visit(obj, [&](Engyn::SceneObject& o) { return static_cast<bool>(found = o.GetComponent<T>()); });
    return found;
  }
  template <class T>
  static void GetObjectsOfTypeRecursiveDown(Engyn::SceneObject& obj, std::vector<Engyn::Ref<T>>& outList) {
    Visit(obj, [&](Engyn::SceneObject& o) {
      if (Engyn::Ref<T> c = o.GetComponent<T>()) outList.push_back(std::move(c));
      return false;
    });
  }
  // The object, then its ancestors; none for a null object.
  template <class T>
  static Engyn::Ref<T> GetObjectOfTypeRecursiveUp(Engyn::SceneObject* obj) {
    for (Engyn::SceneObject* o = Alive(obj); o; o = ParentOf(*o))
      if (Engyn::Ref<T> c = o->GetComponent<T>()) return c;
    return {};
  }
  template <class T>
  static void GetObjectsOfTypeRecursiveUp(Engyn::SceneObject* obj, std::vector<Engyn::Ref<T>>& outList) {
    for (Engyn::SceneObject* o = Alive(obj); o; o = ParentOf(*o))
      if (Engyn::Ref<T> c = o->GetComponent<T>()) outList.push_back(std::move(c));
  }

  static void SetRecursiveActive(Engyn::SceneObject& obj, bool active);
  // Enables or disables the box collider of the object and of each object below it that has one.
  static void SetRecursiveColliderActive(Engyn::SceneObject& obj, bool active);
  // The object itself first; inactive objects included; exact name.
  static Engyn::Ref<Engyn::SceneObject> GetChildRecursive(Engyn::SceneObject& obj, std::string_view name);
  // Names compare under the app's culture rules, which here are ordinal (see StringUtils).
  static void GetChildrenRecursive(Engyn::SceneObject& obj, std::string_view name,
                                   std::vector<Engyn::Ref<Engyn::SceneObject>>& outList);
  static void GetChildrenWithTagRecursive(Engyn::SceneObject& obj, std::string_view tag,
                                          std::vector<Engyn::Ref<Engyn::SceneObject>>& outList);
  static void SetLayerRecursively(Engyn::SceneObject& obj, int layer);
  // "/Root/Child".
  static std::string GetFullPath(const Engyn::SceneObject& obj);
  // Destroys every descendant at the end of the frame; the object itself stays.
  static void RemoveChildren(Engyn::SceneObject& obj, bool includeInactive = true);
  // At the end of the frame while the app plays, at once otherwise.
  static void DestroyAnyway(Engyn::SceneObject& obj);
  // The camera rendering the object's layer, or none.
  static Engyn::Ref<Engyn::Camera> GetRenderingCamera(const Engyn::SceneObject& obj);

  // Pre-order over a snapshot of each child list, inactive objects included; stops when `fn`
  // returns true (and then returns true).
  template <class F>
  static bool Visit(Engyn::SceneObject& obj, F&& fn) {
    if (fn(obj)) return true;
    const auto children = obj.GetTransform().Children();
    for (const auto& child : children)
      if (!child->IsDestroyed() && Visit(*child, fn)) return true;
    return false;
  }

 private:
  template <class T>
  static void AddScriptsInterface(const Engyn::Behaviour& script, std::vector<Engyn::Ref<T>>& out) {
    if (!Engyn::IsProgramKind(script)) return;
    if (Engyn::Ref<T> c = script.GetComponent<T>()) out.push_back(std::move(c));
  }
  static Engyn::SceneObject* Alive(Engyn::SceneObject* obj) {
    return obj && !obj->IsDestroyed() ? obj : nullptr;
  }
  static Engyn::SceneObject* ParentOf(const Engyn::SceneObject& obj) {
    Engyn::Transform* p = obj.GetTransform().Parent();
    return p ? &p->GetSceneObject() : nullptr;
  }
  static void LogMissing(const Engyn::TypeInfo& type, const Engyn::SceneObject& obj);
};

}  // namespace Lanternfold::Base
