/*
 * Edits single coordinates of a transform, turns it about its up axis, and searches or clears what
 * lies below it. The coordinate setters read the whole vector, replace one element through a
 * shared helper and write the vector back. The yaw methods build on one another: a point becomes a
 * direction, a direction becomes a signed angle, and the angle times a step becomes a turn. Name
 * searches go through GameObjectExtension and hand back the found object's transform.
 */
#include "framework/engine-extensions/TransformExtension.hpp"

#include <cmath>
#include <memory>

#include "framework/engine-extensions/GameObjectExtension.hpp"
#include "platform/engyn/core/Quaternion.hpp"
#include "platform/engyn/scene/Engine.hpp"

namespace Lanternfold::Base {

using Engyn::Quaternion;
using Engyn::Ref;
using Engyn::Transform;
using Engyn::Vector3;

namespace {
// Works on its own copy of the vector; axis 0 is x, 1 is y and 2 is z.
Vector3 With(Vector3 v, int axis, float value) {
  v[axis] = value;
  return v;
}
}  // namespace

void TransformExtension::SetPositionX(Transform& t, float v) {
  t.SetPosition(With(t.Position(), 0, v));
}
void TransformExtension::SetPositionY(Transform& t, float v) {
  t.SetPosition(With(t.Position(), 1, v));
}
void TransformExtension::SetPositionZ(Transform& t, float v) {
  t.SetPosition(With(t.Position(), 2, v));
}
void TransformExtension::SetLocalPositionX(Transform& t, float v) {
  t.SetLocalPosition(With(t.LocalPosition(), 0, v));
}
void TransformExtension::SetLocalPositionY(Transform& t, float v) {
  t.SetLocalPosition(With(t.LocalPosition(), 1, v));
}
void TransformExtension::SetLocalPositionZ(Transform& t, float v) {
  t.SetLocalPosition(With(t.LocalPosition(), 2, v));
}
void TransformExtension::SetLocalScaleX(Transform& t, float v) {
  t.SetLocalScale(With(t.LocalScale(), 0, v));
}
void TransformExtension::SetLocalScaleY(Transform& t, float v) {
  t.SetLocalScale(With(t.LocalScale(), 1, v));
}
void TransformExtension::SetLocalScaleZ(Transform& t, float v) {
  t.SetLocalScale(With(t.LocalScale(), 2, v));
}
// An orientation can be written as more than one set of Euler angles, so the two angles kept here
// are those EulerAngles reports, not necessarily the numbers last set.
void TransformExtension::SetRotationX(Transform& t, float v) {
  t.SetRotation(Quaternion::Euler(With(t.EulerAngles(), 0, v)));
}
void TransformExtension::SetRotationY(Transform& t, float v) {
  t.SetRotation(Quaternion::Euler(With(t.EulerAngles(), 1, v)));
}
void TransformExtension::SetRotationZ(Transform& t, float v) {
  t.SetRotation(Quaternion::Euler(With(t.EulerAngles(), 2, v)));
}
void TransformExtension::SetLocalRotationX(Transform& t, float v) {
  t.SetLocalRotation(Quaternion::Euler(With(t.LocalEulerAngles(), 0, v)));
}
void TransformExtension::SetLocalRotationY(Transform& t, float v) {
  t.SetLocalRotation(Quaternion::Euler(With(t.LocalEulerAngles(), 1, v)));
}
void TransformExtension::SetLocalRotationZ(Transform& t, float v) {
  t.SetLocalRotation(Quaternion::Euler(With(t.LocalEulerAngles(), 2, v)));
}

void TransformExtension::ResetLocalTransform(Transform& t) {
  t.SetLocalPosition(Vector3::zero());
  t.SetLocalRotation(Quaternion::identity());
  t.SetLocalScale(Vector3::one());
}

// Projects the direction on the forward and right axes and takes the angle from both, so the sign
// is kept and any part along the up axis drops out. For the transform's own right, f is 0 and r is
// 1, which gives 90.
float TransformExtension::GetYAngleToDir(const Transform& t, const Vector3& dir) {
  Vector3 d = dir.Normalized();
  float f = Vector3::Dot(d, t.Forward().Normalized());
  float r = Vector3::Dot(d, t.Right().Normalized());
  return std::atan2(r, f) * kRadianToAngle;
}

float TransformExtension::GetYAngleToPoint(const Transform& t, const Vector3& point) {
  return GetYAngleToDir(t, (point - t.Position()).Normalized());
}

// Multiplying the turn on the right applies it in the transform's own frame; on the left it would
// turn about the world's up axis.
void TransformExtension::RotateY(Transform& t, float deltaAngle) {
  t.SetRotation(t.Rotation() * Quaternion::AngleAxis(deltaAngle, Vector3::up()));
}

// The turn is a share of the angle still left, so repeated calls with a step below 1 close in ever
// more slowly: from 90 degrees, a step of 0.5 turns 45, then 22.5.
void TransformExtension::RotateYToDir(Transform& t, const Vector3& dir, float stepSize) {
  RotateY(t, GetYAngleToDir(t, dir.Normalized()) * stepSize);
}

void TransformExtension::RotateYToPoint(Transform& t, const Vector3& point, float stepSize) {
  RotateYToDir(t, (point - t.Position()).Normalized(), stepSize);
}

// The search runs on scene objects, so a miss has to be caught before the transform is taken from
// the result.
Ref<Transform> TransformExtension::GetChildRecursive(Transform& t, std::string_view name) {
  Ref<Engyn::SceneObject> found = GameObjectExtension::GetChildRecursive(t.GetSceneObject(), name);
  return found ? Ref<Transform>(&found->GetTransform()) : Ref<Transform>();
}

Ref<Transform> TransformExtension::FindChildRecursive(Transform& t, std::string_view name) {
  return GetChildRecursive(t, name);
}

bool TransformExtension::FindPosition(Transform& t, std::string_view name, Vector3& res) {
  Ref<Transform> found = GetChildRecursive(t, name);
  if (!found) return false;
  res = found->Position();
  return true;
}

// The loop relies on destruction being deferred: the list of children does not change while it is
// walked.
Transform& TransformExtension::ClearChildren(Transform& t) {
  for (const auto& child : t.Children()) Engyn::Destroy(child.get());
  return t;
}

// The engine tells templates from scene objects itself, so no probing of sibling indexes.
bool TransformExtension::IsPrefab(const Transform& t) {
  return t.GetSceneObject().IsTemplate();
}

}  // namespace Lanternfold::Base
