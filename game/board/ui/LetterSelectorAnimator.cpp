/*
 * Shows and hides the letter wheel with tweens. Awake settles which object is driven. Both
 * animations share _currentAnim, and starting either one kills the one before it, so that two
 * sequences do not drive the same alpha.
 */
#include "game/board/ui/LetterSelectorAnimator.hpp"

#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"

void LetterSelectorAnimator::Awake() {
  // Without an assigned container the wheel is this component's own object. A missing CanvasGroup
  // is added below so there is an alpha to fade.
  if (!_wheelContainer) _wheelContainer = Engyn::Ref<Engyn::SceneObject>(&GetSceneObject());
  _wheelCanvas = _wheelContainer->GetComponent<Engyn::CanvasGroup>();
  if (!_wheelCanvas) _wheelCanvas = _wheelContainer->AddComponent<Engyn::CanvasGroup>();
  _wheelTransform = _wheelContainer->GetComponent<Engyn::RectTransform>();
}

void LetterSelectorAnimator::PlayIntroAnim(float duration) {
  if (!_wheelContainer) return;
  if (_currentAnim) _currentAnim->Kill();
  _wheelContainer->SetActive(true);
  // The scale restarts from zero each time, while the fade goes on from the alpha the group has.
  if (_wheelTransform) _wheelTransform->SetLocalScale(Engyn::Vector3::zero());
  auto sequence = Engyn::tween::MakeSequence();
  if (_wheelCanvas) sequence->Append(Engyn::tween::Fade(*_wheelCanvas, 1.f, duration));
  if (_wheelTransform) sequence->Join(Engyn::tween::LocalScale(*_wheelTransform, 1.f, duration));
  sequence->SetId("WheelAppearing");
  sequence->SetTarget(this);
  _currentAnim = sequence;
}

void LetterSelectorAnimator::PlayOutAnim(float duration) {
  if (!_wheelContainer) return;
  if (_currentAnim) _currentAnim->Kill();
  auto sequence = Engyn::tween::MakeSequence();
  if (_wheelCanvas) sequence->Append(Engyn::tween::Fade(*_wheelCanvas, 0.f, duration));
  Engyn::Ref<Engyn::SceneObject> wheel = _wheelContainer;
  // Appended after the fade, so the wheel stays active until the fade is over.
  sequence->AppendCallback([wheel] {
    if (wheel) wheel->SetActive(false);
  });
  sequence->SetId("WheelDisappearing");
  sequence->SetTarget(this);
  _currentAnim = sequence;
}

void LetterSelectorAnimator::OnDestroy() {
  if (_currentAnim) _currentAnim->Kill();
  _currentAnim.reset();
}
