/*
 * Pairs a one-shot move animation with the factory that holds its editable values. Create passes
 * those values to a new animation, which must then be loaded with an object before it is run.
 */
#pragma once
#include <optional>

#include "framework/gui/UIViewAnimation.hpp"
#include "framework/gui/UIViewAnimationFactory.hpp"
#include "framework/utils/EaseType.hpp"
#include "platform/engyn/core/AnimationCurve.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::GUIControl {

// Tweens the anchored position to a final one; ends after one frame while the tween runs on.
class AnchoredPositionAnimation : public UIViewAnimation {
 public:
  AnchoredPositionAnimation(float duration, Engyn::Vector2 finalPosition, Utils::EaseType easeType,
                            std::optional<Engyn::AnimationCurve> easeCurve = std::nullopt)
      : _duration(duration),
        _finalPosition(finalPosition),
        _easeType(easeType),
        _easeCurve(std::move(easeCurve)) {}

  void Load(Engyn::SceneObject& object) override;
  Engyn::Routine Animate() override;

 private:
  float _duration;
  Engyn::Vector2 _finalPosition;
  Utils::EaseType _easeType;
  // Empty when no custom curve is given; ApplyEase receives it together with the ease type.
  std::optional<Engyn::AnimationCurve> _easeCurve;
  // Empty until Load has run, and also after it if the object has no RectTransform.
  Engyn::Ref<Engyn::RectTransform> _rectTransform;
};

class AnchoredPositionAnimationFactory : public UIViewAnimationFactory {
  ENGYN_TYPE(AnchoredPositionAnimationFactory, (UIViewAnimationFactory))
 public:
  float Duration = 0.f;
  Engyn::Vector2 FinalPosition{0.f, 0.f};
  Utils::EaseType EaseType = Utils::EaseType::Linear;
  // Starts without keyframes; Create passes it through CurveOrNone to get the optional the
  // animation takes.
  Engyn::AnimationCurve EaseCurve = Engyn::AnimationCurve(std::vector<Engyn::Keyframe>{});

  template <class V>
  void Fields(V& v) {
    // The base class's fields are visited first, so they are not lost when this class adds its
    // own.
    Super::Fields(v);
    v("Duration", Duration);
    v("FinalPosition", FinalPosition);
    v("EaseType", EaseType);
    v("EaseCurve", EaseCurve);
  }

  std::shared_ptr<UIViewAnimation> Create() override;
};

}  // namespace Lanternfold::GUIControl
