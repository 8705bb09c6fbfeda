/*
 * Restarts and pauses groups of tweens, keeping the last body animation in _current so that the
 * next one can pause it first.
 */
#include "game/board/ui/ComboScoreAnimator.hpp"

void ComboScoreAnimator::PlayOnCombo() {
  ++_newValuePlays;
  Play(_newComboValueAnimation);
}

void ComboScoreAnimator::PlayBodyAnimation(Body body) {
  // Pausing comes before playing: when the same body is asked for twice, the reverse order would
  // leave it paused.
  if (Animation* current = AnimationOf(_current)) Stop(*current);
  _current = body;
  if (Animation* next = AnimationOf(body)) Play(*next);
}

ComboScoreAnimator::Animation* ComboScoreAnimator::AnimationOf(Body body) {
  switch (body) {
    case Body::Intro:
      return &_introAnimation;
    case Body::Exit:
      return &_exitAnimation;
    case Body::Break:
      return &_breakAnimation;
    case Body::None:
      break;
  }
  return nullptr;
}

void ComboScoreAnimator::Play(Animation& animation) {
  for (const auto& tween : animation)
    if (tween) tween->Restart();
}

void ComboScoreAnimator::Stop(Animation& animation) {
  for (const auto& tween : animation)
    if (tween) tween->Pause();
}
