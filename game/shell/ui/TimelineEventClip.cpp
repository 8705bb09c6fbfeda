/*
 * Gives each playable its own copy of the clip's settings and a target.
 */
#include "game/shell/ui/TimelineEventClip.hpp"

std::shared_ptr<Engyn::TrackBehaviour> TimelineEventClip::CreatePlayable(
    const Engyn::Ref<Engyn::SceneObject>& boundObject) const {
  // Without a bound object, the target of an earlier build is kept.
  if (boundObject) TrackTargetObject = Engyn::WeakRef<Engyn::SceneObject>(boundObject);
  auto playable = std::make_shared<TimelineEventBehaviour>(templateBehaviour);
  // The copy must not inherit a component resolved for another target.
  playable->invocationInfo.reset();
  playable->TargetObject = TrackTargetObject;
  return playable;
}
