#pragma once
#include <memory>

#include "game/shell/ui/RectTransformTweeningBehaviour.hpp"
#include "platform/engyn/anim/TrackKinds.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Fernhaven::TimelineExtensions {

// A clip of a RectTransformTweeningTrack: its behaviour's values, set by the screen before the timeline plays
// and copied into the playable each time the timeline is built. It neither blends, loops, extends, clips in
// nor changes speed.
class RectTransformTweeningClip : public Engyn::ClipAsset {
  ENGYN_TYPE(RectTransformTweeningClip, (Engyn::ClipAsset))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_template", _template);
  }

  std::shared_ptr<Engyn::TrackBehaviour> CreatePlayable(
      const Engyn::Ref<Engyn::SceneObject>& boundObject) const override;

  RectTransformTweeningBehaviour& Template() { return _template; }
  const RectTransformTweeningBehaviour& Template() const { return _template; }

 private:
  RectTransformTweeningBehaviour _template;
};

}  // namespace Fernhaven::TimelineExtensions
