/*
 * Gives each playable its own copy of the clip's template, so later template changes do not reach
 * a playable already made.
 */
#include "game/shell/ui/RectTransformTweeningClip.hpp"

namespace Fernhaven::TimelineExtensions {

std::shared_ptr<Engyn::TrackBehaviour> RectTransformTweeningClip::CreatePlayable(
    const Engyn::Ref<Engyn::SceneObject>&) const {
  return std::make_shared<RectTransformTweeningBehaviour>(_template);
}

}  // namespace Fernhaven::TimelineExtensions
