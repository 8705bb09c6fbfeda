#pragma once
#include <type_traits>

#include "platform/engyn/core/Quaternion.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Component.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Engyn {

// Copies an object tree (a template or a live object):
//  - every component is made fresh, so runtime fields hold their construction values;
//  - serialized fields (Fields) are copied, references into the copied tree pointing at the
//    copy and references outside it kept; events and listeners are not copied;
//  - names, active flags, layers, tags and enabled flags are kept; the root is named
//    name + "(Clone)".
// With no parent the copy is a root of the active scene at the original's world position and
// rotation; under a parent it keeps the original's local values, or its world ones with
// worldPositionStays. When the copy is active in a scene, its Awake and OnEnable calls run
// before this returns. Throws ArgumentNullError for a null original and DestroyedObjectError
// for a destroyed one.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Transform* parent = nullptr,
                             bool worldPositionStays = false);
// Placed at a world position and rotation (under `parent` when given).
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Vector3& position,
                             const Quaternion& rotation, Transform* parent = nullptr);

namespace detail {
struct CloneRequest {
  Transform* parent = nullptr;
  bool worldPositionStays = false;
  const Vector3* position = nullptr;
  const Quaternion* rotation = nullptr;
};
// Copies `original`'s tree and returns the copy of `pick` (a component of that tree).
std::shared_ptr<EngineObject> InstantiateComponent(const Ref<Component>& pick, const CloneRequest& request);
}  // namespace detail

// Copies the component's object (see above) and returns the copy's matching component.
template <class T>
requires std::is_base_of_v<Component, T> Ref<T> Instantiate(const Ref<T>& original,
                                                            Transform* parent = nullptr,
                                                            bool worldPositionStays = false) {
  return Ref<T>::FromObject(
      detail::InstantiateComponent(Ref<Component>(original), {parent, worldPositionStays}));
}
template <class T>
requires std::is_base_of_v<Component, T> Ref<T> Instantiate(const Ref<T>& original, const Vector3& position,
                                                            const Quaternion& rotation,
                                                            Transform* parent = nullptr) {
  return Ref<T>::FromObject(
      detail::InstantiateComponent(Ref<Component>(original), {parent, true, &position, &rotation}));
}

}  // namespace Engyn
