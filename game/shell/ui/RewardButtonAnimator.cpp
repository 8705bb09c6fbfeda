/*
 * Drives an endless scale pulse through a sequence that the caller holds; each method checks that
 * it exists and is still active before touching it.
 */
#include "game/shell/ui/RewardButtonAnimator.hpp"

#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/Transform.hpp"

void RewardButtonAnimator::Animate(Engyn::tween::SequencePtr& sequence, Engyn::Transform& target) {
  if (sequence && sequence->IsActive()) sequence->Kill();
  sequence = Engyn::tween::MakeSequence();
  sequence->SetId(kSequenceId);
  sequence->Append(Engyn::tween::LocalScale(target, kScale, kHalfPeriod));
  sequence->Append(Engyn::tween::LocalScale(target, 1.f, kHalfPeriod));
  // One loop takes 2 s, and -1 repeats it until the sequence is killed.
  sequence->SetLoops(-1);
}

void RewardButtonAnimator::Play(Engyn::tween::SequencePtr& sequence) {
  if (sequence && sequence->IsActive()) sequence->Play();
}

void RewardButtonAnimator::Pause(Engyn::tween::SequencePtr& sequence) {
  if (sequence && sequence->IsActive()) sequence->Pause();
}

void RewardButtonAnimator::Kill(Engyn::tween::SequencePtr& sequence) {
  if (sequence && sequence->IsActive()) sequence->Kill();
  sequence.reset();
}
