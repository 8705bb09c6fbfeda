#pragma once
#include <memory>

#include "game/shell/ui/RectTransformWidthTweeningBehaviour.hpp"
#include "platform/engyn/anim/TrackKinds.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Fernhaven::TimelineExtensions {

// A clip of a RectTransformWidthTweeningTrack: its behaviour's values, set by the screen before the timeline
// plays and copied into the playable each time the timeline is built. It neither blends, loops, extends,
// clips in nor changes speed.
class RectTransformWidthTweeningClip : public Engyn::ClipAsset {
  ENGYN_TYPE(RectTransformWidthTweeningClip, (Engyn::ClipAsset))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_template", _template);
  }

  std::shared_ptr<Engyn::TrackBehaviour> CreatePlayable(
      const Engyn::Ref<Engyn::SceneObject>& boundObject) const override;

  RectTransformWidthTweeningBehaviour& Template() { return _template; }
  const RectTransformWidthTweeningBehaviour& Template() const { return _template; }

 private:
  RectTransformWidthTweeningBehaviour _template;
};

}  // namespace Fernhaven::TimelineExtensions
