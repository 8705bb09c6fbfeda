/*
 * Gives each playable its own copy of the size clip's template, so playables do not share start,
 * end or curve.
 */
#include "game/shell/ui/RectTransformWidthTweeningClip.hpp"

namespace Fernhaven::TimelineExtensions {

std::shared_ptr<Engyn::TrackBehaviour> RectTransformWidthTweeningClip::CreatePlayable(
    const Engyn::Ref<Engyn::SceneObject>&) const {
  return std::make_shared<RectTransformWidthTweeningBehaviour>(_template);
}

}  // namespace Fernhaven::TimelineExtensions
