#pragma once
#include "platform/engyn/anim/Tween.hpp"

namespace Engyn {
class Transform;
}

// The endless pulse of a button that offers a reward. The caller holds the sequence in a field of
// its own, plays it when enabled, pauses it when disabled and kills it when destroyed.
class RewardButtonAnimator {
 public:
  static constexpr const char* kSequenceId = "RewardButtonAnim";
  static constexpr float kScale = 1.25f;
  static constexpr float kHalfPeriod = 1.f;

  // Kills the held pulse, then starts a new one on the target: up to 1.25 in 1 s, back in 1 s.
  static void Animate(Engyn::tween::SequencePtr& sequence, Engyn::Transform& target);
  static void Play(Engyn::tween::SequencePtr& sequence);
  static void Pause(Engyn::tween::SequencePtr& sequence);
  // Kills the held pulse; the reference is cleared in every case.
  static void Kill(Engyn::tween::SequencePtr& sequence);
};
