/*
 * Runs a timeline as a coroutine: Animate starts the director, yields while its state is Playing
 * and then stops it, or ends early if the director is gone.
 */
#include "framework/gui/EngynTimelineAnimation.hpp"

#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::GUIControl {

void EngynTimelineAnimation::Load(Engyn::SceneObject& object) {
  // From here on the object's own director is used instead of the one the factory passed in.
  _director = object.GetComponent<Engyn::Director>();
  if (!_director) throw Engyn::MissingComponentError(MissingText);
}

Engyn::Routine EngynTimelineAnimation::Animate() {
  if (!_director) co_return;
  _director->Play();
  while (_director && _director->State() == Engyn::PlayState::Playing) co_yield nullptr;
  if (_director) _director->Stop();
}

std::shared_ptr<UIViewAnimation> EngynTimelineAnimationFactory::Create() {
  return std::make_shared<EngynTimelineAnimation>(Director);
}

}  // namespace Lanternfold::GUIControl
