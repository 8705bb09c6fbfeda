/*
 * Starts a scale tween on the transform found by Load, which must therefore run before the
 * routine.
 */
#include "framework/gui/ScaleAnimation.hpp"

#include "framework/gui/TweenEase.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::GUIControl {

void ScaleAnimation::Load(Engyn::SceneObject& object) {
  _transform = object.GetComponent<Engyn::Transform>();
}

Engyn::Routine ScaleAnimation::Animate() {
  if (_transform) {
    _transform->SetLocalScale(_initialScale);
    ApplyEase(*Engyn::tween::LocalScale(*_transform, _finalScale, _duration), _easeType, _easeCurve);
  }
  // The routine does not wait for the tween, so its end says nothing about whether the final scale
  // has been reached.
  co_yield nullptr;
}

std::shared_ptr<UIViewAnimation> ScaleAnimationFactory::Create() {
  return std::make_shared<ScaleAnimation>(Duration, InitialScale, FinalScale, EaseType,
                                          CurveOrNone(EaseCurve));
}

}  // namespace Lanternfold::GUIControl
