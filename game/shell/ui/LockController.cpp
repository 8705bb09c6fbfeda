/*
 * Drives a lock overlay through its states: Init hides it, SetLocked shows or hides it, and
 * PlayUnlock plays the opening. The opening clip hands over to a tween sequence, which calls
 * SetLocked(false) midway, between the shrink and the bounce. The visual parts are optional, and a
 * missing one is skipped.
 */
#include "game/shell/ui/LockController.hpp"

#include <utility>

#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/SpineAnimationController.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void LockController::Init(Engyn::Ref<Engyn::Transform> lockedObject, std::function<void(bool)> onSetLock) {
  _lockedObject = std::move(lockedObject);
  _onSetLock = std::move(onSetLock);
  if (_unlockParticles) _unlockParticles->GetSceneObject().SetActive(false);
  if (_blockedVisuals) _blockedVisuals->GetSceneObject().SetActive(false);
}

void LockController::SetLocked(bool locked) {
  if (_onSetLock) _onSetLock(locked);
  if (_blockedVisuals) _blockedVisuals->GetSceneObject().SetActive(locked);
}

void LockController::PlayUnlock(std::function<void()> onAnimFinished) {
  if (!_blockedVisuals || !_blockedVisuals->GetSceneObject().ActiveSelf()) return;
  if (_lockImage) _lockImage->GetSceneObject().SetActive(false);
  if (_unlockSpine) _unlockSpine->GetSceneObject().SetActive(true);
  if (_unlockParticles) _unlockParticles->GetSceneObject().SetActive(true);
  SoundPlayer::Play(kUnlockSound);
  // Without the opening clip the sequence starts at once, so the finish callback is still reached.
  if (!_unlockSpine) {
    PlayShrinkAndBounce(std::move(onAnimFinished));
    return;
  }
  Engyn::Ref<LockController> self(this);
  _unlockSpine->Play()
      .DoAnimation(kUnlockClip, false, 0.2f)
      .DoCallback([self, finished = std::move(onAnimFinished)]() mutable {
        if (self) self->PlayShrinkAndBounce(std::move(finished));
      });
}

void LockController::PlayShrinkAndBounce(std::function<void()> onAnimFinished) {
  // A sequence still running would fight the new one over the same scale and alpha.
  if (_sequence) _sequence->Kill();
  _sequence = Engyn::tween::MakeSequence();
  _sequence->SetId(kUnlockSequenceId);
  _sequence->SetTarget(this);
  // The bounce returns to this starting scale: from 1.5 the element shrinks to 1.2, then goes back
  // to 1.5.
  const float scale = _lockedObject ? _lockedObject->LocalScale().x : 1.f;
  if (_lockedObject)
    _sequence->Append(Engyn::tween::LocalScale(*_lockedObject, kShrinkScale * scale, kStepTime));
  // Joined, so the fade runs beside the shrink and not after it.
  if (_blockedVisuals) _sequence->Join(Engyn::tween::Fade(*_blockedVisuals, 0.f, kStepTime));
  Engyn::Ref<LockController> self(this);
  // At full shrink the overlay has faded out. Its image and alpha are restored here, so that the
  // next SetLocked(true) shows a whole, opaque lock.
  _sequence->AppendCallback([self] {
    if (!self) return;
    if (self->_lockImage) self->_lockImage->GetSceneObject().SetActive(true);
    if (self->_unlockSpine) self->_unlockSpine->GetSceneObject().SetActive(false);
    if (self->_blockedVisuals) self->_blockedVisuals->SetAlpha(1.f);
    if (self->_unlockParticles) self->_unlockParticles->Play();
    self->SetLocked(false);
  });
  if (_lockedObject) {
    auto back = Engyn::tween::LocalScale(*_lockedObject, scale, kStepTime);
    back->SetEase(Engyn::Ease::OutBounce);
    _sequence->Append(back);
  }
  // Runs last, after the bounce, when the lock is already reported as open.
  _sequence->AppendCallback([finished = std::move(onAnimFinished)] {
    if (finished) finished();
  });
}

void LockController::OnDestroy() {
  if (_sequence) _sequence->Kill();
  _sequence.reset();
}
