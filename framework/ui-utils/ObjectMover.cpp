/*
 * Computes where a movement starts and ends, places the object at the start and hands a straight
 * or curved tween to the animation library. StartMovement is the centre: it clears the previous
 * movement, has Calculate read both ends, builds the tween and hooks up OnFinish. OnFinish tells
 * the listeners and then restarts the movement, destroys the object or leaves it where it is. The
 * computed ends are valid only between Calculate and the next Reset.
 */
#include "framework/ui-utils/ObjectMover.hpp"

#include <cmath>

#include "framework/engine-extensions/GameObjectExtension.hpp"
#include "framework/utils/RandomUtils.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Quaternion.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Lanternfold::Utils {

using Engyn::Vector3;

// Fixed positions count only while the matching transform reference is empty, because ReadEnd
// prefers a live transform.
void ObjectMover::Init(const Vector3& origin, const Vector3& destination, float speed) {
  _originPosition = origin;
  _destinationPosition = destination;
  _speed = speed;
}
void ObjectMover::Init(Engyn::Transform& origin, const Vector3& destination, float speed) {
  _origin = Engyn::Ref<Engyn::Transform>(&origin);
  _destinationPosition = destination;
  _speed = speed;
}
void ObjectMover::Init(const Vector3& origin, Engyn::Transform& destination, float speed) {
  _originPosition = origin;
  _destination = Engyn::Ref<Engyn::Transform>(&destination);
  _speed = speed;
}
void ObjectMover::Init(Engyn::Transform& origin, Engyn::Transform& destination, float speed) {
  _origin = Engyn::Ref<Engyn::Transform>(&origin);
  _destination = Engyn::Ref<Engyn::Transform>(&destination);
  _speed = speed;
}

void ObjectMover::Start() {
  // A movement that other code began before Start ran is left alone instead of being started over.
  if (PlayOnAwake && !_currentTween) StartMovement();
}

void ObjectMover::Reset() {
  // Dropping the pointer would not be enough to stop the movement, since the caller of
  // StartMovement may hold the same tween.
  if (_currentTween && _currentTween->IsPlaying()) _currentTween->Kill();
  _particleInitialPosition.reset();
  _particleFinalPosition.reset();
  _currentTween = nullptr;
}

Vector3 ObjectMover::ReadEnd(const Engyn::Ref<Engyn::Transform>& end, Vector3& fixed, bool convert,
                             const Engyn::Ref<Engyn::Camera>& endCamera,
                             const Engyn::Ref<Engyn::Camera>& ownCamera) {
  if (!end) return fixed;
  // Stores the unconverted position through the reference, so if the transform goes away later,
  // its last known place serves as the fixed end.
  fixed = end->Position();
  // Seen where the end's camera shows it, from this object's camera.
  if (convert && endCamera && ownCamera)
    return ownCamera->ScreenToWorldPoint(endCamera->WorldToScreenPoint(fixed));
  return fixed;
}

void ObjectMover::Calculate() {
  using Base::GameObjectExtension;
  Engyn::Ref<Engyn::Camera> own = GameObjectExtension::GetRenderingCamera(GetSceneObject());
  // A fixed end has no object of its own and counts as seen by this object's camera, so it does
  // not cause a conversion by itself.
  Engyn::Ref<Engyn::Camera> originCamera =
      _origin ? GameObjectExtension::GetRenderingCamera(_origin->GetSceneObject()) : own;
  Engyn::Ref<Engyn::Camera> destinationCamera =
      _destination ? GameObjectExtension::GetRenderingCamera(_destination->GetSceneObject()) : own;
  const bool differ = own != originCamera || own != destinationCamera || originCamera != destinationCamera;
  _particleInitialPosition = ReadEnd(_origin, _originPosition, differ, originCamera, own);
  _particleFinalPosition = ReadEnd(_destination, _destinationPosition, differ, destinationCamera, own);
  Reposition();
}

void ObjectMover::Reposition() {
  if (_particleFinalPosition && _particleInitialPosition)
    GetTransform().SetPosition(*_particleInitialPosition);
}

std::shared_ptr<Engyn::tween::Tween> ObjectMover::StartMovement() {
  Reset();
  Calculate();
  // Both optionals are filled by the Calculate call just above; without it these reads would be
  // undefined.
  const Vector3 start = *_particleInitialPosition;
  const Vector3 end = *_particleFinalPosition;
  // For example, a distance of 10 at speed 5 lasts 2. The negated comparison also catches a NaN
  // speed, which fails every comparison, and the last test catches a quotient that overflows for a
  // tiny speed.
  float duration = Vector3::Distance(start, end) / _speed;
  if (!(_speed > 0.f) || !std::isfinite(_speed) || !std::isfinite(duration)) {
    // A movement that would never end, or end at NaN: land at the end in the first step.
    Engyn::Debug::LogWarning(
        "ObjectMover: the speed must be a positive number; the object goes to its end at once.", this);
    duration = 0.f;
  }

  // Emptied for straight moves too, so that PathPoints does not show the previous curve.
  _pathPoints.clear();
  std::shared_ptr<Engyn::tween::Tween> tween;
  if (IntermediatePoints.empty()) {
    tween = Engyn::tween::Position(GetTransform(), end, duration);
  } else {
    // A zero direction gives the identity, never NaN.
    const Engyn::Quaternion look = Engyn::Quaternion::LookRotation(end - start, Vector3::up());
    for (const IntermediatePoint& p : IntermediatePoints) {
      // Start (0,0,0), end (10,0,0) and PathPosition 0.5 give the base (5,0,0). The value is not
      // clamped.
      const Vector3 base = start + (end - start) * p.PathPosition;
      Vector3 offset = p.Offset;
      // An offset of 4 with rate 0.25 is drawn between 3 and 4. The sign comes afterwards and
      // separately for each axis, so the result may be mirrored on one axis and not on another.
      if (p.DispersionRate > 0.f) {
        offset.x = ApplyRandomWindow(offset.x, p.DispersionRate);
        offset.y = ApplyRandomWindow(offset.y, p.DispersionRate);
        offset.z = ApplyRandomWindow(offset.z, p.DispersionRate);
      }
      if (p.RandomSign) {
        offset.x = ApplyRandomSign(offset.x);
        offset.y = ApplyRandomSign(offset.y);
        offset.z = ApplyRandomSign(offset.z);
      }
      _pathPoints.push_back(base + look * offset);
    }
    _pathPoints.push_back(end);
    std::vector<Vector3> points;
    points.reserve(_pathPoints.size() + 1);
    points.push_back(start);  // the path tween starts where the object is
    points.insert(points.end(), _pathPoints.begin(), _pathPoints.end());
    tween = Engyn::tween::MovePath(GetTransform(), std::move(points), duration,
                                   Engyn::tween::PathType::CatmullRom, 10, true);
  }
  tween->SetEase(Curve);
  // Weak: this component holds the tween, so a strong handle would keep both alive for good.
  Engyn::WeakRef<ObjectMover> self(Engyn::Ref<ObjectMover>(this));
  tween->OnComplete([self] {
    // If the mover is gone by the time the tween ends, the lock fails and nothing happens.
    if (Engyn::Ref<ObjectMover> mover = self.Lock()) mover->OnFinish();
  });
  _currentTween = tween;
  return tween;
}

void ObjectMover::OnFinish() {
  // Raised first, so listeners run before the object is restarted or destroyed. Restart takes
  // precedence over DestroyOnFinish, which is on by default.
  Finished.Raise();
  if (Repeat == RepeatType::Restart)
    Restart();
  else if (DestroyOnFinish)
    Engyn::Destroy(&GetSceneObject());
}

void ObjectMover::Restart() {
  Reset();
  Engyn::SceneObject& obj = GetSceneObject();
  obj.SetActive(false);
  Reposition();
  obj.SetActive(true);
  // Reads the ends again, so a repeated flight follows transforms that have moved since, and draws
  // new random offsets.
  StartMovement();
}

float ObjectMover::ApplyRandomWindow(float originalValue, float randomWindow) {
  return RandomUtils::Range((1.f - randomWindow) * originalValue, originalValue);
}

float ObjectMover::ApplyRandomSign(float originalValue) {
  return RandomUtils::Range(0, 2) == 0 ? originalValue : -originalValue;
}

}  // namespace Lanternfold::Utils
