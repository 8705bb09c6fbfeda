/*
 * Registers the track kind by pairing the position clip with its behaviour under the name that
 * timeline files use.
 */
#include "game/shell/ui/RectTransformTweeningTrack.hpp"

#include <string>

#include "game/shell/ui/RectTransformTweeningBehaviour.hpp"
#include "game/shell/ui/RectTransformTweeningClip.hpp"

namespace Fernhaven::TimelineExtensions {

void RectTransformTweeningTrack::Register() {
  Engyn::TrackKinds::Register<RectTransformTweeningClip, RectTransformTweeningBehaviour>(std::string(Kind));
}

}  // namespace Fernhaven::TimelineExtensions
