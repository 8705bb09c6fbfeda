#pragma once
#include <string_view>
#include <vector>

#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Lanternfold::Base {

// Small edits and searches on a transform. Angles are degrees.
class TransformExtension {
 public:
  // Degrees per radian as a 32-bit float.
  static constexpr float kRadianToAngle = 57.2957763671875f;

  // Each replaces one coordinate and keeps the other two.
  static void SetPositionX(Engyn::Transform& t, float value);
  static void SetPositionY(Engyn::Transform& t, float value);
  static void SetPositionZ(Engyn::Transform& t, float value);
  static void SetLocalPositionX(Engyn::Transform& t, float value);
  static void SetLocalPositionY(Engyn::Transform& t, float value);
  static void SetLocalPositionZ(Engyn::Transform& t, float value);
  static void SetLocalScaleX(Engyn::Transform& t, float value);
  static void SetLocalScaleY(Engyn::Transform& t, float value);
  static void SetLocalScaleZ(Engyn::Transform& t, float value);
  // Through the Euler angles of the rotation.
  static void SetRotationX(Engyn::Transform& t, float value);
  static void SetRotationY(Engyn::Transform& t, float value);
  static void SetRotationZ(Engyn::Transform& t, float value);
  static void SetLocalRotationX(Engyn::Transform& t, float value);
  static void SetLocalRotationY(Engyn::Transform& t, float value);
  static void SetLocalRotationZ(Engyn::Transform& t, float value);
  static void ResetLocalTransform(Engyn::Transform& t);

  // The signed yaw from the forward direction to `dir`, in (-180, 180]: positive to the right.
  static float GetYAngleToDir(const Engyn::Transform& t, const Engyn::Vector3& dir);
  static float GetYAngleToPoint(const Engyn::Transform& t, const Engyn::Vector3& point);
  // Turns about the transform's own up axis.
  static void RotateY(Engyn::Transform& t, float deltaAngle);
  // A step of 1 turns fully towards the direction, 0.1 a tenth of the way.
  static void RotateYToDir(Engyn::Transform& t, const Engyn::Vector3& dir, float stepSize);
  static void RotateYToPoint(Engyn::Transform& t, const Engyn::Vector3& point, float stepSize);

  // Subtree order, the transform itself and inactive objects included.
  static Engyn::Ref<Engyn::Transform> GetChildRecursive(Engyn::Transform& t, std::string_view name);
  static Engyn::Ref<Engyn::Transform> FindChildRecursive(Engyn::Transform& t, std::string_view name);
  // Sets `res` to the found transform's world position; false (res unchanged) when none.
  static bool FindPosition(Engyn::Transform& t, std::string_view name, Engyn::Vector3& res);

  // Inactive children included.
  template <class T>
  static Engyn::Ref<T> SafeGetComponentInChildren(Engyn::Transform& t) {
    return t.GetSceneObject().GetComponentInChildren<T>(true);
  }
  // Each object's first T, in subtree order.
  template <class T>
  static std::vector<Engyn::Ref<T>> SafeGetComponentsInChildren(Engyn::Transform& t) {
    std::vector<Engyn::Ref<T>> out;
    Walk(t.GetSceneObject(), [&](Engyn::SceneObject& o) {
      if (Engyn::Ref<T> c = o.GetComponent<T>()) out.push_back(std::move(c));
    });
    return out;
  }

  // Destroys each direct child's object at the end of the frame.
  static Engyn::Transform& ClearChildren(Engyn::Transform& t);
  // True when the transform belongs to a template rather than to a loaded scene.
  static bool IsPrefab(const Engyn::Transform& t);

 private:
  template <class F>
  static void Walk(Engyn::SceneObject& o, F&& fn) {
    fn(o);
    for (const auto& child : o.GetTransform().Children()) Walk(*child, fn);
  }
};

}  // namespace Lanternfold::Base
