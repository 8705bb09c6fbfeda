/*
 * Registers the size track kind by pairing its clip with its behaviour, under the name that
 * timeline files use.
 */
#include "game/shell/ui/RectTransformWidthTweeningTrack.hpp"

#include <string>

#include "game/shell/ui/RectTransformWidthTweeningBehaviour.hpp"
#include "game/shell/ui/RectTransformWidthTweeningClip.hpp"

namespace Fernhaven::TimelineExtensions {

void RectTransformWidthTweeningTrack::Register() {
  Engyn::TrackKinds::Register<RectTransformWidthTweeningClip, RectTransformWidthTweeningBehaviour>(
      std::string(Kind));
}

}  // namespace Fernhaven::TimelineExtensions
