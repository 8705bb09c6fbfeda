/*
 * Runs one named clip as a coroutine: Animate sets the clip's speed, starts it, yields while it
 * plays and then stops it. Without a component or a clip name it ends at once.
 */
#include "framework/gui/EngynLegacyAnimation.hpp"

#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::GUIControl {

void EngynLegacyAnimation::Load(Engyn::SceneObject& object) {
  _animation = object.GetComponent<Engyn::LegacyAnimation>();
  if (!_animation) throw Engyn::MissingComponentError(MissingText);
}

Engyn::Routine EngynLegacyAnimation::Animate() {
  if (!_animation || _animName.empty()) co_return;
  if (Engyn::AnimationState* state = _animation->GetState(_animName)) state->speed = _animSpeed;
  _animation->Play(_animName);
  while (_animation && _animation->IsPlaying(_animName)) co_yield nullptr;
  // Tested again because the component may have gone away during a yield.
  if (_animation) _animation->Stop(_animName);
}

std::shared_ptr<UIViewAnimation> EngynLegacyAnimationFactory::Create() {
  return std::make_shared<EngynLegacyAnimation>(Animation, AnimName, AmimSpeed);
}

}  // namespace Lanternfold::GUIControl
