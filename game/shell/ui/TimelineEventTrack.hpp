#pragma once
#include <string_view>

// A timeline track bound to a scene object whose TimelineEventClip clips call a method of one
// of that object's components when they start playing.
class TimelineEventTrack {
 public:
  // The track kind timeline files name.
  static constexpr std::string_view Kind = "TimelineEventTrack";
  // Makes the kind known to the timeline (at start-up, with the game's types).
  static void Register();
};
