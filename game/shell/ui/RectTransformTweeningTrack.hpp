#pragma once
#include <string_view>

namespace Fernhaven::TimelineExtensions {

// A timeline track whose RectTransformTweeningClip clips animate the anchored position of the UI rectangle
// bound to its track.
class RectTransformTweeningTrack {
 public:
  // The track kind timeline files name.
  static constexpr std::string_view Kind = "RectTransformTweeningTrack";
  // Makes the kind known to the timeline (at start-up, with the game's types).
  static void Register();
};

}  // namespace Fernhaven::TimelineExtensions
