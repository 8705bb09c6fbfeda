/*
 * Runs the portrait container's endless hop as one tween sequence, built at the first play and
 * kept until KillAnimation. Disabling the object pauses the hop and enabling resumes it, while
 * killing it also puts the container back at its resting place.
 */
#include "game/map/ui/NodeUserPortraitAnimator.hpp"

#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

void NodeUserPortraitAnimator::Init(bool isPlayer) {
  if (isPlayer)
    PlayPinpointAnimation();
  else
    KillAnimation();
}

void NodeUserPortraitAnimator::CreateAnimation() {
  // A second sequence built in mid-hop would take the raised position for its bottom, so an
  // existing one is kept.
  if (_pinpointAnimation || !_animatedContainer) return;
  _pinpointBotPosition = _animatedContainer->LocalPosition();
  // From a resting y of 5 the top is 25; with the default durations one round takes 0.3 + 0.3 + 1
  // = 1.6 seconds.
  _pinpointTopPosition = _pinpointBotPosition + Engyn::Vector3(0.f, kJumpHeight, 0.f);
  Engyn::tween::SequencePtr sequence = Engyn::tween::MakeSequence();
  auto up = Engyn::tween::LocalPosition(*_animatedContainer, _pinpointTopPosition, _pinpointMoveDuration);
  up->SetEase(Engyn::Ease::OutBack);
  sequence->Append(up);
  auto down = Engyn::tween::LocalPosition(*_animatedContainer, _pinpointBotPosition, _pinpointMoveDuration);
  down->SetEase(Engyn::Ease::OutBounce);
  sequence->Append(down);
  sequence->AppendInterval(_pinpointWaitDuration);
  sequence->SetLoops(-1);
  sequence->SetId(kSequenceId);
  sequence->SetTarget(_animatedContainer.Get());
  _pinpointAnimation = sequence;
}

void NodeUserPortraitAnimator::PlayPinpointAnimation() {
  CreateAnimation();
  if (_pinpointAnimation && _pinpointAnimation->IsActive()) _pinpointAnimation->Play();
}

void NodeUserPortraitAnimator::KillAnimation() {
  if (_pinpointAnimation && _pinpointAnimation->IsActive()) {
    _pinpointAnimation->Kill();
    // Back where it stood, so the next jump starts from the node.
    if (_animatedContainer) _animatedContainer->SetLocalPosition(_pinpointBotPosition);
  }
  // Cleared so that the next play builds a new sequence from the position of that moment.
  _pinpointAnimation = nullptr;
}

void NodeUserPortraitAnimator::OnEnable() {
  if (_pinpointAnimation && _pinpointAnimation->IsActive()) _pinpointAnimation->Play();
}

void NodeUserPortraitAnimator::OnDisable() {
  if (_pinpointAnimation && _pinpointAnimation->IsActive()) _pinpointAnimation->Pause();
}

void NodeUserPortraitAnimator::OnDestroy() {
  KillAnimation();
}
