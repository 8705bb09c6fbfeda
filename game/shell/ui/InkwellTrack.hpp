#pragma once
#include <string_view>

namespace Fernhaven::TimelineExtensions {

// A timeline track whose InkwellClip clips animate a number counted in the text label bound to its track.
class InkwellTrack {
 public:
  // The track kind timeline files name.
  static constexpr std::string_view Kind = "InkwellTrack";
  // Makes the kind known to the timeline (at start-up, with the game's types).
  static void Register();
};

}  // namespace Fernhaven::TimelineExtensions
