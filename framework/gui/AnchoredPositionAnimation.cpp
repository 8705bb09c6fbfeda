/*
 * Load looks up the RectTransform and Animate starts the tween on it, so Load has to come first.
 */
#include "framework/gui/AnchoredPositionAnimation.hpp"

#include "framework/gui/TweenEase.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::GUIControl {

void AnchoredPositionAnimation::Load(Engyn::SceneObject& object) {
  _rectTransform = object.GetComponent<Engyn::RectTransform>();
}

Engyn::Routine AnchoredPositionAnimation::Animate() {
  // An object without a RectTransform gets no tween, but the routine still yields once, so whoever
  // waits on it sees the same timing.
  if (_rectTransform)
    ApplyEase(*Engyn::tween::AnchorPos(*_rectTransform, _finalPosition, _duration), _easeType, _easeCurve);
  co_yield nullptr;
}

std::shared_ptr<UIViewAnimation> AnchoredPositionAnimationFactory::Create() {
  return std::make_shared<AnchoredPositionAnimation>(Duration, FinalPosition, EaseType,
                                                     CurveOrNone(EaseCurve));
}

}  // namespace Lanternfold::GUIControl
