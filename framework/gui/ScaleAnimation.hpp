/*
 * Pairs a scale animation with the factory asset that configures it. The factory holds the
 * editable settings, and each Create call makes a separate animation from them; Load then binds
 * that animation to one object before Animate is run.
 */
#pragma once
#include <optional>

#include "framework/gui/UIViewAnimation.hpp"
#include "framework/gui/UIViewAnimationFactory.hpp"
#include "framework/utils/EaseType.hpp"
#include "platform/engyn/core/AnimationCurve.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Lanternfold::GUIControl {

// Sets the initial scale at once and tweens to the final one; ends after one frame.
class ScaleAnimation : public UIViewAnimation {
 public:
  ScaleAnimation(float duration, Engyn::Vector3 initialScale, Engyn::Vector3 finalScale,
                 Utils::EaseType easeType, std::optional<Engyn::AnimationCurve> easeCurve = std::nullopt)
      : _duration(duration),
        _initialScale(initialScale),
        _finalScale(finalScale),
        _easeType(easeType),
        _easeCurve(std::move(easeCurve)) {}

  void Load(Engyn::SceneObject& object) override;
  Engyn::Routine Animate() override;

 private:
  float _duration;
  Engyn::Vector3 _initialScale;
  Engyn::Vector3 _finalScale;
  Utils::EaseType _easeType;
  // Empty when no curve was given; ApplyEase receives it together with the ease type.
  std::optional<Engyn::AnimationCurve> _easeCurve;
  // Null until Load finds a transform; Animate then skips the scaling and only yields once.
  Engyn::Ref<Engyn::Transform> _transform;
};

class ScaleAnimationFactory : public UIViewAnimationFactory {
  ENGYN_TYPE(ScaleAnimationFactory, (UIViewAnimationFactory))
 public:
  // With the defaults the object goes from zero to full size with a duration of 0.
  float Duration = 0.f;
  Engyn::Vector3 InitialScale{0.f, 0.f, 0.f};
  Engyn::Vector3 FinalScale{1.f, 1.f, 1.f};
  Utils::EaseType EaseType = Utils::EaseType::Linear;
  Engyn::AnimationCurve EaseCurve = Engyn::AnimationCurve(std::vector<Engyn::Keyframe>{});

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("Duration", Duration);
    v("InitialScale", InitialScale);
    v("FinalScale", FinalScale);
    v("EaseType", EaseType);
    v("EaseCurve", EaseCurve);
  }

  // The settings are copied at the time of the call, so later changes to the factory do not reach
  // animations already made.
  std::shared_ptr<UIViewAnimation> Create() override;
};

}  // namespace Lanternfold::GUIControl
