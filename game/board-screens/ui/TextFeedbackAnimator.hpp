#pragma once
#include <memory>

#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"

namespace Engyn::tween {
class Tween;
}

// Fades the feedback line in and out with two tweens kept for the component's life.
class TextFeedbackAnimator : public Engyn::Behaviour {
  ENGYN_TYPE(TextFeedbackAnimator, (Engyn::Behaviour))
 public:
  static constexpr float _kInOutAnimDuration = 0.3f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  void PlayInAnim();
  void PlayOuAnim();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engyn::Ref<Engyn::CanvasGroup> _myCanvasGroup;
  std::shared_ptr<Engyn::tween::Tween> _fadeInAnimation;
  std::shared_ptr<Engyn::tween::Tween> _fadeOutAnimation;
};
