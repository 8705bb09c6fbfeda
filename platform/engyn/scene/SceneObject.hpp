#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engyn/core/EngineObject.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/Component.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/PartList.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Engyn {

namespace detail {
class Cloner;
}

class Scene;
class Engine;

// The component as a T (a class or an interface it implements), or null. From one exact class
// the cast is a fixed offset, so its class record remembers it: hot walks use this in place of
// dynamic_cast. Main thread only, as the engine is.
template <class T>
T* ComponentAs(Component& c) {
  const ComponentClass& cls = c.Class();
  // Nothing derives from a final class: its exact type says it all.
  if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>)
    return cls.type == &TypeOf<T>() ? static_cast<T*>(&c) : nullptr;
  const TypeInfo* want = &TypeOf<T>();
  char* base = reinterpret_cast<char*>(&c);
  for (const auto& [type, offset] : cls.casts)
    if (type == want) return offset == ComponentClass::NotA ? nullptr : reinterpret_cast<T*>(base + offset);
  T* t = dynamic_cast<T*>(&c);
  cls.casts.emplace_back(want, t ? reinterpret_cast<char*>(t) - base : ComponentClass::NotA);
  return t;
}
template <class T>
const T* ComponentAs(const Component& c) {
  return ComponentAs<T>(const_cast<Component&>(c));
}

// A node of the scene hierarchy: name, active flag, layer, tag, its transform (always the
// first component) and further components in order.
//
// A scene object either lives in a scene of the running engine, where its components get
// their lifecycle calls, or is a template: an inert tree in no scene, never awakened, that
// Instantiate copies.
class SceneObject final : public EngineObject {
  ENGYN_TYPE(SceneObject, (EngineObject))
 public:
  SceneObject();  // engine use; call Create
  // Engine use: with `transform` (of class `transformClass`) in place of a plain transform, and
  // room for `components` components, the transform included (the list's storage in `block`
  // when given).
  SceneObject(std::shared_ptr<Transform> transform, const ComponentClass& transformClass,
              size_t components = 1, detail::CopyBlock* block = nullptr);
  ~SceneObject() override;

  // A new active root object in the engine's active scene.
  static Ref<SceneObject> Create(std::string name = "New Object");
  // A new object under `parent`; a template when the parent is one.
  static Ref<SceneObject> Create(std::string name, Transform& parent);
  // A new template root: in no scene, its components never awakened. It goes with the engine.
  static Ref<SceneObject> CreateTemplate(std::string name);

  bool ActiveSelf() const { return _activeSelf; }
  // Active itself and every ancestor (for templates too; they still get no calls).
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  // Sends OnEnable / OnDisable through the subtree when its hierarchy state changes.
  void SetActive(bool active);
  int Layer() const { return _layer; }
  void SetLayer(int layer);
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag);
  bool CompareTag(std::string_view tag) const { return _tag == tag; }
  // The scene it lives in; null for templates (and once destroyed).
  Scene* GetScene() const { return _scene; }
  bool IsTemplate() const { return _scene == nullptr; }

  Transform& GetTransform() const;

  // Adds a component; on an object active in a scene its Awake and OnEnable run before this returns.
  template <class T>
  Ref<T> AddComponent() {
    static_assert(!std::is_same_v<T, Transform>, "every scene object has its transform already");
    ThrowIfDestroyed();
    auto c = std::make_shared<T>();
    Attach(c, ComponentClassOf<T>());
    return Ref<T>(std::move(c));
  }
  // By registered type; throws ArgumentError for a type that is not a registered component.
  Ref<Component> AddComponent(const TypeInfo& type);

  // The first component that is a T (interfaces included), in component order.
  template <class T>
  Ref<T> GetComponent() const {
    ThrowIfDestroyed();
    if constexpr (std::is_same_v<T, Transform>) {
      return Ref<T>::Aliasing(_components.front(), _transform);
    } else {
      for (const auto& c : _components)
        if (T* t = As<T>(*c)) return Ref<T>::Aliasing(c, t);
      return {};
    }
  }
  Ref<Component> GetComponent(const TypeInfo& type) const;
  template <class T>
  void GetComponents(std::vector<Ref<T>>& out) const {
    ThrowIfDestroyed();
    for (const auto& c : _components)
      if (T* t = As<T>(*c)) out.push_back(Ref<T>::Aliasing(c, t));
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> out;
    GetComponents(out);
    return out;
  }
  // Self first, then depth-first in child order; inactive objects only when asked.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    Ref<T> found;
    VisitSubtree(includeInactive,
                 [&](const SceneObject& o) { return !(found = o.GetComponent<T>()).IsPlainNull(); });
    return found;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<Ref<T>>& out, bool includeInactive = false) const {
    VisitSubtree(includeInactive, [&](const SceneObject& o) {
      o.GetComponents(out);
      return false;
    });
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> out;
    GetComponentsInChildren(out, includeInactive);
    return out;
  }
  // Self, then ancestors, the nearest first; inactive objects only when asked.
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const {
    ThrowIfDestroyed();
    for (const SceneObject* o = this; o; o = o->ParentObject()) {
      if (!includeInactive && !o->_activeInHierarchy) continue;
      if (Ref<T> c = o->GetComponent<T>(); !c.IsPlainNull()) return c;
    }
    return {};
  }
  const PartList<std::shared_ptr<Component>>& Components() const { return _components; }

  // An active object by name anywhere in the loaded scenes, or by a path from a root
  // ("Root/Child", a leading "/" allowed); every object on the path must be active.
  static Ref<SceneObject> Find(std::string_view path);
  // The first T in the loaded scenes: scene-load order (the persistent scene first), then
  // hierarchy order.
  template <class T>
  static Ref<T> FindFirstComponent(bool includeInactive = false) {
    Ref<T> found;
    VisitLoaded(includeInactive,
                [&](const SceneObject& o) { return !(found = o.GetComponent<T>()).IsPlainNull(); });
    return found;
  }
  template <class T>
  static std::vector<Ref<T>> FindComponents(bool includeInactive = false) {
    std::vector<Ref<T>> out;
    VisitLoaded(includeInactive, [&](const SceneObject& o) {
      o.GetComponents(out);
      return false;
    });
    return out;
  }

  // Throws DestroyedObjectError when this object is destroyed.
  void ThrowIfDestroyed() const;

 private:
  friend class Engine;
  friend class Transform;
  friend class Component;
  friend class detail::Cloner;
  friend class Behaviour;

  // The component as a T, or null.
  template <class T>
  static T* As(Component& c) {
    return ComponentAs<T>(c);
  }

  using Visit = bool (*)(const SceneObject&, void*);
  // Pre-order walk; stops when `fn` returns true.
  template <class F>
  void VisitSubtree(bool includeInactive, F&& fn) const {
    ThrowIfDestroyed();
    using Fn = std::remove_reference_t<F>;
    VisitSubtreeRaw(
        includeInactive, [](const SceneObject& o, void* f) { return (*static_cast<Fn*>(f))(o); }, &fn);
  }
  template <class F>
  static void VisitLoaded(bool includeInactive, F&& fn) {
    using Fn = std::remove_reference_t<F>;
    VisitLoadedRaw(
        includeInactive, [](const SceneObject& o, void* f) { return (*static_cast<Fn*>(f))(o); }, &fn);
  }
  bool VisitSubtreeRaw(bool includeInactive, Visit fn, void* ctx) const;
  static void VisitLoadedRaw(bool includeInactive, Visit fn, void* ctx);

  void Attach(std::shared_ptr<Component> c, const ComponentClass& cls);
  const SceneObject* ParentObject() const;
  bool IsLiveActive() const { return _scene && _activeInHierarchy; }
  Engine* GetEngine() const;
  // Recomputes activeInHierarchy and the scene through the subtree.
  void RefreshHierarchy(Scene* scene);

  PartList<std::shared_ptr<Component>> _components;
  Transform* _transform = nullptr;
  Scene* _scene = nullptr;
  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
};

template <class T>
Ref<T> Component::GetComponent() const {
  return GetSceneObject().GetComponent<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
  return GetSceneObject().GetComponents<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
  return GetSceneObject().GetComponentInChildren<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
  return GetSceneObject().GetComponentInParent<T>(includeInactive);
}

}  // namespace Engyn
