#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engyn/core/Matrix4x4.hpp"
#include "platform/engyn/core/Quaternion.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Component.hpp"
#include "platform/engyn/scene/PartList.hpp"

namespace Engyn {

namespace detail {
class Cloner;
}

// What changed on a transform since the engine's last canvas pass (bits of Transform::Changes()).
enum class TransformChange : uint8_t {
  Local = 1,         // local position, rotation or scale
  Parent = 2,        // moved under another parent (or to the roots)
  SiblingOrder = 4,  // moved among its siblings
  Active = 8,        // its object's active flag
  Rect = 16,         // a RectTransform's anchors, pivot, size or anchored position
  Drawing = 32,      // a component that draws on its object was switched or re-sorted
};

// An object's place in the hierarchy: local position, rotation and scale, parent and
// ordered children. Every scene object has exactly one, as its first component.
class Transform : public Component {
  ENGYN_TYPE(Transform, (Component))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("localPosition", _localPosition);
    v("localRotation", _localRotation);
    v("localScale", _localScale);
  }

  const Vector3& LocalPosition() const { return _localPosition; }
  void SetLocalPosition(const Vector3& p);
  const Quaternion& LocalRotation() const { return _localRotation; }
  void SetLocalRotation(const Quaternion& q);
  const Vector3& LocalScale() const { return _localScale; }
  void SetLocalScale(const Vector3& s);
  Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
  void SetLocalEulerAngles(const Vector3& deg) { SetLocalRotation(Quaternion::Euler(deg)); }

  Vector3 Position() const;
  void SetPosition(const Vector3& p);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(const Vector3& deg) { SetRotation(Quaternion::Euler(deg)); }
  // World scale, ignoring the skew a rotated parent with uneven scale gives.
  Vector3 LossyScale() const;

  Vector3 Forward() const { return Rotation() * Vector3::forward(); }
  Vector3 Right() const { return Rotation() * Vector3::right(); }
  Vector3 Up() const { return Rotation() * Vector3::up(); }

  Matrix4x4 LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
  Vector3 TransformPoint(const Vector3& p) const { return LocalToWorldMatrix().MultiplyPoint3x4(p); }
  Vector3 InverseTransformPoint(const Vector3& p) const { return WorldToLocalMatrix().MultiplyPoint3x4(p); }
  Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(Rotation()) * d; }

  // Hierarchy. Pointers are for use within the call; keep a Ref to hold on to one.
  Transform* Parent() const { return _parent; }
  // Moves this object under `parent` (null: a root of its scene) as the last child. With
  // worldPositionStays the world position, rotation and scale are kept, else the local ones.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true) {
    SetParent(parent.Get(), worldPositionStays);
  }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  // Throws OutOfRangeError for a bad index.
  Transform& GetChild(int index) const;
  const PartList<std::shared_ptr<SceneObject>>& Children() const { return _children; }
  Transform& Root();
  bool IsChildOf(const Transform& ancestor) const;  // true for itself too

  // Place among the parent's children (or the scene's roots); a template root is always 0.
  int GetSiblingIndex() const;
  // Clamped to the valid range.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // A direct child by name, or a path of names "a/b/c"; inactive objects included.
  Ref<Transform> Find(std::string_view path) const;

  // Change notice: the TransformChange bits gathered since the engine's last canvas pass
  // (0 when none). Only objects in a scene take notes; the engine lists the noted transforms
  // (Engine::ChangedTransforms) and clears the notes once the canvas pass is over. A change of
  // one transform is noted on it alone: its descendants moved with it.
  uint8_t Changes() const { return _changes; }
  // Notes a change made behind the setters' back (engine modules that write fields directly).
  void NoteChange(TransformChange change);

 private:
  friend class SceneObject;
  friend class Engine;
  friend class detail::Cloner;
  PartList<std::shared_ptr<SceneObject>>* Siblings() const;
  // Puts `next` (a RectTransform) in the place of `object`'s transform, with its local values,
  // parent and children; the old transform reads as destroyed.
  static void Replace(SceneObject& object, std::shared_ptr<Transform> next, const ComponentClass& cls);

  // A RectTransform keeps its anchored position in step with the local position, and its
  // placement across a change of parent.
  virtual void OnLocalPositionWritten() {}
  virtual void OnParentChanged(bool worldPositionStays) {}
  virtual void OnReplacedTransform() {}

  Vector3 _localPosition;
  Quaternion _localRotation;
  Vector3 _localScale = Vector3::one();
  Transform* _parent = nullptr;
  PartList<std::shared_ptr<SceneObject>> _children;
  uint8_t _changes = 0;
};

}  // namespace Engyn
