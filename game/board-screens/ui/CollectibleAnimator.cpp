#include "game/board-screens/ui/CollectibleAnimator.hpp"

#include "platform/engyn/anim/TweenShortcuts.hpp"

void CollectibleAnimator::PlayIdle() {
  StopAnimation();
}

void CollectibleAnimator::PlayTick() {
  StopAnimation();
}

void CollectibleAnimator::PlayDisable(std::function<void()> onAnimEnd) {
  StopAnimation();
  auto sequence = Engyn::tween::MakeSequence();
  bool any = false;
  for (const auto& container : _visualsContainers) {
    if (!container) continue;
    sequence->Join(Engyn::tween::LocalScale(*container, 0.f, kDisableDuration));
    any = true;
  }
  // Without visuals the item still takes the shrink's time before it goes.
  if (!any) sequence->AppendInterval(kDisableDuration);
  // Destroying the item kills the shrink silently: its end action never reaches a dead item.
  sequence->SetTarget(this);
  if (onAnimEnd) sequence->OnComplete(std::move(onAnimEnd));
  _animation = sequence;
}

void CollectibleAnimator::StopAnimation() {
  if (!_animation) return;
  Engyn::tween::SequencePtr running = std::move(_animation);
  _animation.reset();
  if (running->IsActive() && !running->IsComplete()) running->Complete();
}

void CollectibleAnimator::OnDestroy() {
  _animation.reset();
}
