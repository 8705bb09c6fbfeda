/*
 * Builds each playable as a new copy of the template, whichever object is bound.
 */
#include "game/shell/ui/InkwellClip.hpp"

namespace Fernhaven::TimelineExtensions {

std::shared_ptr<Engyn::TrackBehaviour> InkwellClip::CreatePlayable(
    const Engyn::Ref<Engyn::SceneObject>&) const {
  return std::make_shared<InkwellBehaviour>(_template);
}

}  // namespace Fernhaven::TimelineExtensions
