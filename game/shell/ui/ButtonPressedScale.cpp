/*
 * Tweens the rectangle to scaleRatio on press and back to 1 on release, and switches off the
 * particle objects below it in between. The list of hidden objects holds just those that a press
 * switched off, so effects that were off before stay off afterwards.
 */
#include "game/shell/ui/ButtonPressedScale.hpp"

#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"

void ButtonPressedScale::Start() {
  _rectTransform = GetComponent<Engyn::RectTransform>();
}

void ButtonPressedScale::ScaleTo(float scale) {
  // A quick release comes while the shrink still runs; left alive, it would write the same scale
  // as the new tween.
  if (_scaleTween) _scaleTween->Kill();
  _scaleTween.reset();
  if (!_rectTransform) _rectTransform = GetComponent<Engyn::RectTransform>();
  if (!_rectTransform) return;
  _scaleTween = Engyn::tween::LocalScale(*_rectTransform, scale, scaleTime);
}

void ButtonPressedScale::OnButtonPressed() {
  ScaleTo(scaleRatio);
  std::vector<Engyn::Ref<Engyn::ParticleSystem>> systems;
  GetSceneObject().GetComponentsInChildren(systems, false);
  for (const Engyn::Ref<Engyn::ParticleSystem>& system : systems) {
    Engyn::SceneObject& object = system->GetSceneObject();
    // Hiding its own object would hide the button and end the press at once.
    if (&object == &GetSceneObject() || !object.ActiveInHierarchy()) continue;
    object.SetActive(false);
    _hiddenParticles.emplace_back(&object);
  }
}

void ButtonPressedScale::ShowHiddenParticles() {
  // Emptied before any object is switched on, so code that this sets off cannot change the list
  // being walked.
  const std::vector<Engyn::Ref<Engyn::SceneObject>> hidden = std::move(_hiddenParticles);
  _hiddenParticles.clear();
  for (const Engyn::Ref<Engyn::SceneObject>& object : hidden)
    if (object) object->SetActive(true);
}

void ButtonPressedScale::OnButtonReleased() {
  ScaleTo(1.f);
  ShowHiddenParticles();
}

void ButtonPressedScale::CancelPress() {
  if (_scaleTween) _scaleTween->Kill();
  _scaleTween.reset();
  if (_rectTransform) _rectTransform->SetLocalScale(Engyn::Vector3::one());
  ShowHiddenParticles();
}
