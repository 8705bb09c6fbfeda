#pragma once
#include <memory>

#include "game/shell/ui/TimelineEventBehaviour.hpp"
#include "platform/engyn/anim/TrackKinds.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// An event track's clip: its behaviour settings, copied into a playable for each play of the
// timeline, aimed at the object bound to the clip's track. It neither blends, loops, extends,
// clips in nor changes speed.
class TimelineEventClip : public Engyn::ClipAsset {
  ENGYN_TYPE(TimelineEventClip, (Engyn::ClipAsset))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("template", templateBehaviour);
  }

  // The track's bound object, when there is one, becomes the clip's target.
  std::shared_ptr<Engyn::TrackBehaviour> CreatePlayable(
      const Engyn::Ref<Engyn::SceneObject>& boundObject) const override;

  TimelineEventBehaviour templateBehaviour;
  // The object bound to the clip's track, kept from the last build of a timeline.
  mutable Engyn::WeakRef<Engyn::SceneObject> TrackTargetObject;
};
