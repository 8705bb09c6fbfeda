/*
 * Works out where the object starts and ends from its rectangle, puts it at the start and leaves
 * the movement to a tween. Load must have found a RectTransform before Animate runs; without one
 * Animate only yields a frame.
 */
#include "framework/gui/SlideAnimation.hpp"

#include "framework/gui/TweenEase.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::GUIControl {

std::span<const Engyn::EnumName> EngynEnumNames(SlideAnimation::PosType*) {
  static const Engyn::EnumName names[] = {{"Left", 0}, {"Right", 1}, {"Top", 2}, {"Down", 3}, {"Center", 4}};
  return names;
}

void SlideAnimation::Load(Engyn::SceneObject& object) {
  _rectTransform = object.GetComponent<Engyn::RectTransform>();
}

Engyn::Vector3 SlideAnimation::PositionOf(PosType type, const Engyn::RectTransform& rectTransform) {
  Engyn::Vector3 p = rectTransform.LocalPosition();
  const Engyn::Vector2 s = rectTransform.SizeDelta();
  const Engyn::Rect r = rectTransform.GetRect();
  switch (type) {
    case PosType::Left:
      // Only the axis of the slide changes; the other keeps its current value. With a size delta
      // of 200 and a width of 200, Left gives x = -400 and Right gives 400.
      p.x = -(s.x + r.width);
      break;
    case PosType::Right:
      p.x = s.x + r.width;
      break;
    case PosType::Top:
      p.y = s.y + r.height;
      break;
    case PosType::Down:
      p.y = -(s.y + r.height);
      break;
    case PosType::Center:
      break;
  }
  return p;
}

Engyn::Routine SlideAnimation::Animate() {
  if (_rectTransform) {
    // Both ends are worked out before the object is moved: Center returns the current position, so
    // reading it afterwards would give the start point and no movement.
    const Engyn::Vector3 from = PositionOf(_fromPos, *_rectTransform);
    const Engyn::Vector3 to = PositionOf(_toPos, *_rectTransform);
    _rectTransform->SetLocalPosition(from);
    ApplyEase(*Engyn::tween::AnchorPos(*_rectTransform, Engyn::Vector2{to.x, to.y}, _duration), _easeType,
              _easeCurve);
  }
  co_yield nullptr;
}

std::shared_ptr<UIViewAnimation> SlideAnimationFactory::Create() {
  return std::make_shared<SlideAnimation>(Duration, FromPos, ToPos, EaseType, CurveOrNone(EaseCurve));
}

}  // namespace Lanternfold::GUIControl
