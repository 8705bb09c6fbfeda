/*
 * Registers the clip and behaviour types under the track kind's name.
 */
#include "game/shell/ui/TimelineEventTrack.hpp"

#include <string>

#include "game/shell/ui/TimelineEventBehaviour.hpp"
#include "game/shell/ui/TimelineEventClip.hpp"

void TimelineEventTrack::Register() {
  Engyn::TrackKinds::Register<TimelineEventClip, TimelineEventBehaviour>(std::string(Kind));
}
