/*
 * Runs the board's entry and exit as half-second tweens of the wheel and its surroundings. The
 * entry also starts a timer of equal length, which raises the intro event without waiting on the
 * tweens themselves.
 */
#include "game/board/ui/BoardAnimator.hpp"

#include "game/board/ui/LetterSelectorAnimator.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"

void BoardAnimator::PlayLevelAppearAnimation() {
  if (_letterSelectorAnimator) _letterSelectorAnimator->PlayIntroAnim(_kInOutAnimDuration);
  Fade(1.f);
  // A repeated entry restarts the wait, so the replaced timer cannot raise the event too early.
  if (_introTrigger) _introTrigger->Kill();
  _introTrigger = Engyn::tween::MakeSequence();
  _introTrigger->AppendInterval(_kInOutAnimDuration);
  _introTrigger->AppendCallback([this] { _onLevelIntroComplete.Raise(); });
  _introTrigger->SetId(kIntroCompleteId);
  _introTrigger->SetTarget(this);
}

void BoardAnimator::PlayLevelDisappearAnimation() {
  if (_letterSelectorAnimator) _letterSelectorAnimator->PlayOutAnim(_kInOutAnimDuration);
  Fade(0.f);
}

void BoardAnimator::Fade(float to) {
  for (const auto& group : _fadeElements)
    if (group) Engyn::tween::Fade(*group, to, _kInOutAnimDuration)->SetTarget(group.Get());
}

// The timer's callback holds a raw this, so it must not outlive the component.
void BoardAnimator::OnDestroy() {
  if (_introTrigger) _introTrigger->Kill();
  _introTrigger.reset();
}
