/*
 * Awake builds one animation and its routine, which OnEnable and OnDisable start and stop. Without
 * a factory or an animation the routine stays empty and both do nothing.
 */
#include "framework/gui/Loader.hpp"

#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::GUIControl {

void Loader::Awake() {
  if (!_animationFactory) return;
  _animation = _animationFactory->Create();
  if (!_animation) return;
  _animation->Load(GetSceneObject());
  _coroutine = _animation->Animate();
}

void Loader::OnEnable() {
  if (_coroutine) StartCoroutine(_coroutine);
}

void Loader::OnDisable() {
  if (_coroutine) StopCoroutine(_coroutine);
}

void Loader::OnDestroy() {
  _animation.reset();
  _coroutine = nullptr;
}

}  // namespace Lanternfold::GUIControl
