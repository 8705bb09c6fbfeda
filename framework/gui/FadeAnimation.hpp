/*
 * Declares the alpha fade and the factory that holds its settings as data. Create copies the
 * duration and both alphas into a new animation, and Load must find the canvas group before
 * Animate has anything to fade.
 */
#pragma once
#include "framework/gui/UIViewAnimation.hpp"
#include "framework/gui/UIViewAnimationFactory.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"

namespace Lanternfold::GUIControl {

// Fades the canvas group's alpha frame by frame and ends when its time is up.
class FadeAnimation : public UIViewAnimation {
 public:
  static constexpr const char* MissingText = "Missing CanvasGroup component in UIViewAnimation Load";

  FadeAnimation(float duration, float initialAlpha, float finalAlpha)
      : _duration(duration), _initialAlpha(initialAlpha), _finalAlpha(finalAlpha) {}

  // Throws MissingComponentError without a canvas group.
  void Load(Engyn::SceneObject& object) override;
  Engyn::Routine Animate() override;

 private:
  float _duration;
  // Alpha moves in a straight line between the two: from 0 to 1 with a duration of 2, an elapsed
  // time of 0.5 gives 0 + (1 - 0) * 0.25 = 0.25.
  float _initialAlpha;
  float _finalAlpha;
  Engyn::Ref<Engyn::CanvasGroup> _canvasGroup;
};

class FadeAnimationFactory : public UIViewAnimationFactory {
  ENGYN_TYPE(FadeAnimationFactory, (UIViewAnimationFactory))
 public:
  // With these defaults there is no fade: a duration of 0 goes straight to the final alpha, here
  // 0.
  float Duration = 0.f;
  float InitialAlpha = 0.f;
  float FinalAlpha = 0.f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("Duration", Duration);
    v("InitialAlpha", InitialAlpha);
    v("FinalAlpha", FinalAlpha);
  }

  std::shared_ptr<UIViewAnimation> Create() override;
};

}  // namespace Lanternfold::GUIControl
