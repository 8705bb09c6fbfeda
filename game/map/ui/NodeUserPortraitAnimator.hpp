#pragma once
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class RectTransform;
}

// The player's portrait hopping over its node: up and back with a pause, forever, paused while
// the portrait is hidden.
class NodeUserPortraitAnimator : public Engyn::Behaviour {
  ENGYN_TYPE(NodeUserPortraitAnimator, (Engyn::Behaviour))
 public:
  static constexpr const char* kSequenceId = "UserPortraitJump";
  static constexpr float kJumpHeight = 20.f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_animatedContainer", _animatedContainer);
    v("_pinpointMoveDuration", _pinpointMoveDuration);
    v("_pinpointWaitDuration", _pinpointWaitDuration);
  }

  // Plays the jump for the player's node, stops it for the others.
  void Init(bool isPlayer);
  void PlayPinpointAnimation();
  void KillAnimation();

  const Engyn::tween::SequencePtr& PinpointAnimation() const { return _pinpointAnimation; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void CreateAnimation();

  Engyn::Ref<Engyn::RectTransform> _animatedContainer;
  float _pinpointMoveDuration = 0.3f;
  float _pinpointWaitDuration = 1.f;
  Engyn::tween::SequencePtr _pinpointAnimation;
  Engyn::Vector3 _pinpointBotPosition;
  Engyn::Vector3 _pinpointTopPosition;
};
