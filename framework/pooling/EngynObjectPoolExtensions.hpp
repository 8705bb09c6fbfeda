/*
 * Forwards static calls to EngynObjectPool and keeps no state of its own. The shorter Spawn
 * overloads fill in a null parent, a zero position or an identity rotation and end in the
 * four-argument overload of their kind. Component forms first turn the component into its scene
 * object through ObjectOf and then use the same pool calls; Spawn also goes the other way, looking
 * up T on the copy it got. No form passes a destroyed callback, so a pool first made through here
 * has none.
 */
#pragma once
#include <memory>
#include <type_traits>

#include "framework/pooling/EngynObjectPool.hpp"
#include "platform/engyn/scene/Component.hpp"

namespace Lanternfold::Pooling {

// Short forms of EngynObjectPool's operations, for templates given as scene objects or as one
// of their components (T: a component class or an interface one implements). A component form
// whose component is missing, or whose spawned object lacks a T, gives none (0, false).
class EngynObjectPoolExtensions {
 public:
  using ObjectRef = EngynObjectPool::ObjectRef;
  using ObjectList = EngynObjectPool::ObjectList;
  using Vector3 = Engyn::Vector3;
  using Quaternion = Engyn::Quaternion;
  using Transform = Engyn::Transform;

  // Keeps the templates below out of overload resolution when T is SceneObject, so an ObjectRef
  // lands on the plain overloads.
  template <class T>
  static constexpr bool IsComponentForm = !std::is_same_v<T, Engyn::SceneObject>;

  // The size is a floor, not an amount to add: asking for 5 on a pool of 3 members makes 2 more,
  // and asking for 2 leaves it at 3.
  static std::shared_ptr<EngynObjectPool::Pool> CreatePool(const ObjectRef& prefab, int initialPoolSize = 0) {
    return EngynObjectPool::CreatePool(prefab, initialPoolSize, {});
  }
  template <class T>
  requires IsComponentForm<T>
  static std::shared_ptr<EngynObjectPool::Pool> CreatePool(const Engyn::Ref<T>& component,
                                                           int initialPoolSize = 0) {
    // A missing component becomes an empty ObjectRef here, which yields a null pool.
    return CreatePool(ObjectOf(component), initialPoolSize);
  }

  static ObjectRef Spawn(const ObjectRef& prefab, Transform* parent, const Vector3& position,
                         const Quaternion& rotation) {
    return EngynObjectPool::Spawn(prefab, parent, position, rotation, {});
  }
  static ObjectRef Spawn(const ObjectRef& prefab, const Vector3& position, const Quaternion& rotation) {
    return Spawn(prefab, nullptr, position, rotation);
  }
  static ObjectRef Spawn(const ObjectRef& prefab, Transform* parent, const Vector3& position) {
    return Spawn(prefab, parent, position, Quaternion::identity());
  }
  static ObjectRef Spawn(const ObjectRef& prefab, const Vector3& position) {
    return Spawn(prefab, nullptr, position, Quaternion::identity());
  }
  static ObjectRef Spawn(const ObjectRef& prefab, Transform* parent) {
    return Spawn(prefab, parent, Vector3::zero(), Quaternion::identity());
  }
  static ObjectRef Spawn(const ObjectRef& prefab) {
    return Spawn(prefab, nullptr, Vector3::zero(), Quaternion::identity());
  }

  // The spawned object's T.
  template <class T>
  requires IsComponentForm<T>
  static Engyn::Ref<T> Spawn(const Engyn::Ref<T>& component, Transform* parent, const Vector3& position,
                             const Quaternion& rotation) {
    ObjectRef prefab = ObjectOf(component);
    // Stops before the pool is asked, so a missing component never starts a spawn.
    if (!prefab) return {};
    ObjectRef spawned = Spawn(prefab, parent, position, rotation);
    // The lookup knows only the type T, not which component was passed in: if the template carries
    // two of them, the result need not be the copy of the one given.
    return spawned ? spawned->template GetComponent<T>() : Engyn::Ref<T>();
  }
  template <class T>
  requires IsComponentForm<T>
  static Engyn::Ref<T> Spawn(const Engyn::Ref<T>& component, const Vector3& position,
                             const Quaternion& rotation) {
    return Spawn(component, nullptr, position, rotation);
  }
  template <class T>
  requires IsComponentForm<T>
  static Engyn::Ref<T> Spawn(const Engyn::Ref<T>& component, Transform* parent, const Vector3& position) {
    return Spawn(component, parent, position, Quaternion::identity());
  }
  template <class T>
  requires IsComponentForm<T>
  static Engyn::Ref<T> Spawn(const Engyn::Ref<T>& component, const Vector3& position) {
    return Spawn(component, nullptr, position, Quaternion::identity());
  }
  template <class T>
  requires IsComponentForm<T>
  static Engyn::Ref<T> Spawn(const Engyn::Ref<T>& component, Transform* parent) {
    return Spawn(component, parent, Vector3::zero(), Quaternion::identity());
  }
  template <class T>
  requires IsComponentForm<T>
  static Engyn::Ref<T> Spawn(const Engyn::Ref<T>& component) {
    return Spawn(component, nullptr, Vector3::zero(), Quaternion::identity());
  }

  // keepWorldScale has no effect: a recycled object takes the template's scale.
  static void Recycle(const ObjectRef& obj, bool /*keepWorldScale*/ = false) {
    // The flag ends here: false goes on whatever the caller gave.
    EngynObjectPool::Recycle(obj, false);
  }
  template <class T>
  requires IsComponentForm<T>
  static void Recycle(const Engyn::Ref<T>& component) {
    // Sends back the whole scene object that carries the component, and does nothing when there is
    // none.
    if (ObjectRef obj = ObjectOf(component)) EngynObjectPool::Recycle(obj, true);
  }

  static void RecycleAll(const ObjectRef& prefab) { EngynObjectPool::RecycleAll(prefab); }
  // The component stands for the template here, as in the counts and DestroyPool below, so pass
  // the one on the template rather than one on a spawned copy.
  template <class T>
  requires IsComponentForm<T>
  static void RecycleAll(const Engyn::Ref<T>& component) { EngynObjectPool::RecycleAll(ObjectOf(component)); }

  static int CountInactive(const ObjectRef& prefab) { return EngynObjectPool::CountInactive(prefab); }
  template <class T>
  requires IsComponentForm<T>
  static int CountInactive(const Engyn::Ref<T>& component) {
    return EngynObjectPool::CountInactive(ObjectOf(component));
  }
  static int CountSpawned(const ObjectRef& prefab) { return EngynObjectPool::CountSpawned(prefab); }
  template <class T>
  requires IsComponentForm<T>
  static int CountSpawned(const Engyn::Ref<T>& component) {
    return EngynObjectPool::CountSpawned(ObjectOf(component));
  }
  static bool DestroyPool(const ObjectRef& prefab) { return EngynObjectPool::DestroyPool(prefab); }
  template <class T>
  requires IsComponentForm<T>
  static bool DestroyPool(const Engyn::Ref<T>& component) {
    return EngynObjectPool::DestroyPool(ObjectOf(component));
  }
  // For callers that hold a pooled copy and not its template. The whole pool goes, the other
  // copies included.
  static bool DestroyPoolFromInstance(const ObjectRef& instance) {
    return EngynObjectPool::DestroyPoolFromInstance(instance);
  }
  template <class T>
  requires IsComponentForm<T>
  static bool DestroyPoolFromInstance(const Engyn::Ref<T>& component) {
    return EngynObjectPool::DestroyPoolFromInstance(ObjectOf(component));
  }

  // Returns the same list it was given, so a caller that asks often can keep one vector and reuse
  // its storage.
  static ObjectList& GetSpawned(const ObjectRef& prefab, ObjectList& list, bool appendList = false) {
    return EngynObjectPool::GetSpawned(prefab, list, appendList);
  }
  // Builds a new list on each call. It is a snapshot: later spawns and recycles do not change it,
  // so it can be walked while its objects are recycled.
  static ObjectList GetSpawned(const ObjectRef& prefab) {
    ObjectList list;
    EngynObjectPool::GetSpawned(prefab, list, false);
    return list;
  }
  static ObjectList& GetInactive(const ObjectRef& prefab, ObjectList& list, bool appendList = false) {
    return EngynObjectPool::GetInactive(prefab, list, appendList);
  }
  static ObjectList GetInactive(const ObjectRef& prefab) {
    ObjectList list;
    EngynObjectPool::GetInactive(prefab, list, false);
    return list;
  }

 private:
  // The scene object of a live component; none otherwise.
  template <class T>
  static ObjectRef ObjectOf(const Engyn::Ref<T>& component) {
    if (!component) return {};
    // T may be an interface unrelated to Component, so the cast crosses over to the Component side
    // of the object at run time. Such an interface must be polymorphic to compile, and an
    // implementer that is no Component gives an empty ref.
    auto* c = dynamic_cast<Engyn::Component*>(component.Target());
    return c ? ObjectRef(&c->GetSceneObject()) : ObjectRef();
  }
};

}  // namespace Lanternfold::Pooling
