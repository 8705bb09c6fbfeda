/*
 * Keeps turning the transform that Load found, one small step per resume. Load must come before
 * Animate for anything to turn; without a transform the routine still yields forever.
 */
#include "framework/gui/RotateForEverAnimation.hpp"

#include "platform/engyn/core/Quaternion.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace Lanternfold::GUIControl {

void RotateForEverAnimation::Load(Engyn::SceneObject& object) {
  _transform = object.GetComponent<Engyn::Transform>();
}

Engyn::Routine RotateForEverAnimation::Animate() {
  if (_transform && !_keepOriginalRotation) _transform->SetLocalRotation(Engyn::Quaternion::identity());
  for (;;) {
    if (_transform) {
      // Scaling by frame time keeps the speed independent of frame rate: 90 degrees per second
      // over 0.02 s is 1.8 degrees.
      const Engyn::Vector3 step = _eulerRotation * Engyn::Time::deltaTime();
      _transform->SetLocalRotation(_transform->LocalRotation() * Engyn::Quaternion::Euler(step));
    }
    co_yield nullptr;
  }
}

std::shared_ptr<UIViewAnimation> RotateForEverAnimationFactory::Create() {
  return std::make_shared<RotateForEverAnimation>(_eulerRotation, _keepOriginalRotation);
}

}  // namespace Lanternfold::GUIControl
