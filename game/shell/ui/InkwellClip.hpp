#pragma once
#include <memory>

#include "game/shell/ui/InkwellBehaviour.hpp"
#include "platform/engyn/anim/TrackKinds.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Fernhaven::TimelineExtensions {

// A clip of a InkwellTrack: its behaviour's values, set by the screen before the timeline plays and
// copied into the playable each time the timeline is built. It neither blends, loops, extends,
// clips in nor changes speed.
class InkwellClip : public Engyn::ClipAsset {
  ENGYN_TYPE(InkwellClip, (Engyn::ClipAsset))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_template", _template);
  }

  std::shared_ptr<Engyn::TrackBehaviour> CreatePlayable(
      const Engyn::Ref<Engyn::SceneObject>& boundObject) const override;

  InkwellBehaviour& Template() { return _template; }
  const InkwellBehaviour& Template() const { return _template; }

 private:
  InkwellBehaviour _template;
};

}  // namespace Fernhaven::TimelineExtensions
