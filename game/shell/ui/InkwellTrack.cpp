/*
 * Registers the clip and behaviour types under the kind's name, the only link between them.
 */
#include "game/shell/ui/InkwellTrack.hpp"

#include <string>

#include "game/shell/ui/InkwellBehaviour.hpp"
#include "game/shell/ui/InkwellClip.hpp"

namespace Fernhaven::TimelineExtensions {

void InkwellTrack::Register() {
  Engyn::TrackKinds::Register<InkwellClip, InkwellBehaviour>(std::string(Kind));
}

}  // namespace Fernhaven::TimelineExtensions
